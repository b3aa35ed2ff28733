/*
 * Builds the dummy targets that the rooms' content lists and takes them out of play when they die.
 * For each one it adds a collider and a simple body and head, then lets HitTargetBuilder add the
 * health and subscribes to its onDie event. That event leads to Fall, which clears the target from
 * the player's radar and hides it.
 */
#include "scene/TargetSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "combat/DetectRadar.h"
#include "combat/Health.h"
#include "platform/objects/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "player/PlayerController.h"
#include "scene/HitTargetBuilder.h"
#include "scene/WorldContent.h"

namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.45f;
const glm::vec4 kBodyColour{0.92f, 0.36f, 0.34f, 1.0f};
const glm::vec4 kHeadColour{0.98f, 0.92f, 0.85f, 1.0f};

void AddModel(Scene& scene, GameObject& target) {
    GameObject* body = scene.CreateObject("Body", &target);
    // The centre height equals the y scale of 0.72, because the cylinder reaches one unit up and
    // down before scaling. The body thus spans 0 to 1.44, and the head is centred at 1.62.
    body->transform.SetLocalPosition({0.0f, kHeight * 0.4f, 0.0f});
    body->transform.SetLocalScale({kRadius * 2.0f, kHeight * 0.4f, kRadius * 2.0f});  // 0.8 of the height
    body->AddComponent<MeshRenderer>(Shapes::Cylinder(), std::make_shared<Material>(kBodyColour, 2.0f));
    GameObject* head = scene.CreateObject("Head", &target);
    head->transform.SetLocalPosition({0.0f, kHeight * 0.9f, 0.0f});
    head->transform.SetLocalScale(glm::vec3(kRadius * 1.3f));
    head->AddComponent<MeshRenderer>(Shapes::Sphere(), std::make_shared<Material>(kHeadColour, 2.0f));
}

// A trigger, so that a target neither blocks walking nor cuts the navigation mesh.
void AddCollider(GameObject& target) {
    auto* collider = target.AddComponent<CapsuleCollider>();
    collider->isTrigger = true;
    // Half the height, so the capsule stands on the target's origin instead of being centred on
    // it.
    collider->center = {0.0f, kHeight * 0.5f, 0.0f};
    collider->radius = kRadius;
    collider->height = kHeight;
}

// A dead target leaves the view at once, as a dead enemy does, so the character turns to the next.
void Fall(GameObject& target) {
    // The player or its radar may be absent. std::erase does nothing when the target is not in the
    // list.
    if (const PlayerController* player = PlayerController::instance; player && player->detectRadar)
        std::erase(player->detectRadar->visibleTargets, &target);
    target.SetActive(false);
}

}  // namespace

void TargetSceneBuilder::Build(Scene& scene, const BuiltRooms& rooms) {
    for (const RoomParts& parts : rooms)
        for (const TargetContent& target : parts.content().targets)
            BuildTarget(scene, *parts.dynamicObjects, target);
}

void TargetSceneBuilder::BuildTarget(Scene& scene, GameObject& parent, const TargetContent& target) {
    GameObject* object = scene.CreateObject("Target", &parent);
    // Set in world space after parenting, so the content's position is not taken relative to the
    // room.
    object->transform.SetPosition(target.position);
    AddCollider(*object);
    AddModel(scene, *object);
    HitTargetSettings settings;
    settings.healthAmount = target.health;
    // Heights above the target's origin: the hit point at 1.08, inside the body, and the bar at
    // 2.3, over the head.
    settings.hitPointHeight = kHeight * 0.6f;
    settings.barHeight = kHeight + 0.5f;
    const HitTarget built = HitTargetBuilder::Build(scene, *object, settings);
    // The WeakRef drops the event if the object is already gone, and the hit target's health must
    // exist at this point.
    built.health->onDie.AddListener([object = WeakRef<GameObject>(object)] {
        if (object)
            Fall(*object);
    });
}
