#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

class PhysicsWorld;

// A body that physics moves (dynamic) or that code moves (kinematic). Its shape is made of the colliders
// on its object and below it (see PhysicsWorld). The fields are read before every physics step.
//
// Dynamic: gravity (when `useGravity`), collisions and velocity move it; after each step its pose is
// written to its transform, and a transform set by code teleports it. Kinematic: it follows its
// transform, pushes dynamic bodies and is never pushed; its velocity reads the motion of its last step
// and writes are ignored. Turning a kinematic body dynamic starts it at rest.
class Rigidbody : public Component {
  public:
    // Axes a dynamic body may not move along or turn about, in world space.
    enum class Constraints : uint32_t {
        None = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    float mass = 1.0f;  // non-positive or non-finite values count as a tiny mass
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;

    glm::vec3 velocity() const;
    // Non-finite values are ignored.
    void SetVelocity(const glm::vec3& velocity);
    bool IsFrozen(Constraints axes) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    PhysicsWorld* world_ = nullptr;  // the world this body is registered with, while it is
    glm::vec3 velocity_{0.0f};       // kept while the body is outside the world
};

constexpr Rigidbody::Constraints operator|(Rigidbody::Constraints a, Rigidbody::Constraints b) {
    return static_cast<Rigidbody::Constraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
