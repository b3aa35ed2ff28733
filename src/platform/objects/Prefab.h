#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class GameObject;
class Scene;

// A template for objects: a factory, built from content, that makes a fresh object tree each time.
// Live objects are never deep-copied.
class Prefab {
  public:
    using Factory = std::function<GameObject*(Scene& scene, GameObject* parent)>;

    Prefab() = default;
    explicit Prefab(Factory factory) : factory_(std::move(factory)) {}

    // Makes a new tree under `parent`; its Awake and OnEnable steps have run when this returns.
    GameObject* Instantiate(Scene& scene, GameObject* parent = nullptr) const;
    GameObject* Instantiate(Scene& scene, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr) const;
    explicit operator bool() const { return static_cast<bool>(factory_); }

  private:
    Factory factory_;
};
