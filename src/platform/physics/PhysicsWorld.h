#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/objects/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class Rigidbody;

// The physics of one scene, kept as a scene service (`scene.service<PhysicsWorld>()`) over a Bullet
// world. Game code uses the static Physics queries and the components; only the stepping controller and
// tests talk to the world itself.
//
// Stepping: Simulate(seconds) runs exactly one Bullet step of that length, with no fixed internal step
// and no substeps, because the game advances physics once per rendered frame with a variable step.
// Before the step the world reads the colliders that changed since the last step (their objects' watcher
// hears of pose and layer changes, their setters of the rest) and every body's fields and transform:
// kinematic bodies and static colliders move to their transforms; a dynamic body whose transform code
// has moved is teleported there and keeps its velocity. After the step, dynamic bodies write their poses back
// to their transforms, then trigger contacts are reported.
//
// Bodies and shapes: a Rigidbody's body is made of the solid colliders on its object and on descendants
// that have no enabled Rigidbody of their own; it collides physically by the layer of its own object.
// Trigger colliders and mesh colliders always keep a Bullet object of their own.
//
// Triggers: Bullet finds contacts at the start of a step, before it moves dynamic bodies, so a dynamic
// body's contact shows one step after its move; what code moves is seen in the same step.
// A trigger and another collider that touch report OnTriggerEnter on the first step they touch,
// OnTriggerStay on every later step and OnTriggerExit on the first step they no longer do, or the first
// step after one of them left the world (hidden, disabled). Within a step all exits come first, then
// enters, then stays. Each event goes to the components of both colliders' objects, and to the objects
// of their rigid bodies when those differ, with the other collider passed in; only enabled components
// of active objects hear it. A pair reports only when at least one of the two has a Rigidbody (kinematic
// counts): a static trigger never reports static colliders. Colliders of one body never report each
// other. An exit whose other collider has been destroyed is dropped.
class PhysicsWorld {
  public:
    // A ray (radius 0) or a sphere sent along a unit direction. Physics builds these from its arguments.
    struct Cast {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
        float maxDistance = 0.0f;
        float radius = 0.0f;
        LayerMask layerMask = LayerMask::Everything;
        bool hitTriggers = true;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Syncs, steps by `seconds` and reports trigger contacts. A step that is not positive and finite only
    // syncs: paused time moves nothing and reports nothing.
    void Simulate(float seconds);
    // Pushes the current transforms and fields of every collider and body into the Bullet world.
    void SyncTransforms();

    // The nearest hit of the cast; colliders it starts inside are skipped.
    std::optional<RaycastHit> CastFirst(const Cast& cast);
    // Every collider the cast touches, nearest first; those it starts inside come first at distance 0.
    std::vector<RaycastHit> CastAll(const Cast& cast);
    // Colliders touching or inside the sphere, in the order they entered the world.
    std::vector<Collider*> Overlap(const glm::vec3& center, float radius, LayerMask layerMask,
                                   bool hitTriggers);

  private:
    class Impl;
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(const Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // The body's velocity while Bullet simulates it; nullopt before its first sync.
    std::optional<glm::vec3> BodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(const Rigidbody& body, const glm::vec3& velocity);

    std::unique_ptr<Impl> impl_;
};
