/*
 * Resolves a hit's transform and body through its collider, or nullptr without one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

// The body may sit on a parent of the collider's object.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
