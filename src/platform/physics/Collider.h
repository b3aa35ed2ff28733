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
// leaves in OnDisable (hiding, disabling and destruction all pass through OnDisable). The setters, its
// object's layer and its transform tell the world of a change, which takes effect before the next
// physics step; the world reads nothing of a collider that did not change.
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

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { Configure(isTrigger_, isTrigger); }

    virtual Shape shape() const = 0;

    // The enabled rigid body on this object or on its nearest ancestor that has one; nullptr for a
    // static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Sets a field the shape depends on, telling the world when the value differs.
    template <class T>
    void Configure(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        ConfigurationChanged();
    }

  private:
    void ConfigurationChanged();

    PhysicsWorld* world_ = nullptr;  // the world this collider is registered with, while it is
    bool isTrigger_ = false;
};
