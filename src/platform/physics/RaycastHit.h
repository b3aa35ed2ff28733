#pragma once

#include <glm/vec3.hpp>

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast. `collider` points at a live collider when the query returns; keep a
// WeakRef to it when the hit is kept beyond the current frame.
struct RaycastHit {
    glm::vec3 point{0.0f};   // where the cast touched the collider's surface
    glm::vec3 normal{0.0f};  // the surface normal there, pointing out of the collider
    float distance = 0.0f;   // how far the ray or the sphere's centre travelled to touch it
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};
