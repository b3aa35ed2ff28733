#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

class PhysicsWorld;
class Rigidbody;
struct Mesh;

// Base of the collision shapes. A trigger reports contacts (OnTriggerEnter/Stay/Exit) instead of
// blocking. The shape sits on its object's transform; the object's tag and layer are the collider's.
//
// A collider is in the physics world while it is enabled on an active object: it enters in OnEnable and
// leaves in OnDisable (hiding, disabling and destruction all pass through OnDisable). Its fields and its
// transform are read again before every physics step, so changing them at run time takes effect then.
class Collider : public Component {
  public:
    // What the physics world builds from a collider, in the collider's own (unscaled) frame.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Mesh };
        Kind kind = Kind::Box;
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};        // box: full edge lengths
        float radius = 0.0f;         // sphere, capsule
        float height = 0.0f;         // capsule, both caps included
        int direction = 1;           // capsule axis: 0 x, 1 y, 2 z
        const Mesh* mesh = nullptr;  // mesh
        bool operator==(const Shape&) const = default;
    };

    bool isTrigger = false;

    virtual Shape shape() const = 0;

    // The enabled rigid body on this object or on its nearest ancestor that has one; nullptr for a
    // static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    PhysicsWorld* world_ = nullptr;  // the world this collider is registered with, while it is
};
