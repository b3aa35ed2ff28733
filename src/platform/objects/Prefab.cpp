/*
 * Builds a prefab's objects by running its factory while a Scene::BuildScope is open; the scope
 * lasts until Instantiate returns.
 */
#include "platform/objects/Prefab.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

GameObject* Prefab::Instantiate(Scene& scene, GameObject* parent) const {
    Scene::BuildScope scope(scene);
    return factory_(scene, parent);
}

GameObject* Prefab::Instantiate(Scene& scene, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) const {
    Scene::BuildScope scope(scene);
    GameObject* made = factory_(scene, parent);
    // Placing happens inside the scope too, and needs a non-null factory result.
    made->transform.SetPositionAndRotation(position, rotation);
    return made;
}
