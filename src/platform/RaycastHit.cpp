/*
 * Finds the struck object's parts through its collider; without one, both are null.
 */
#include "platform/RaycastHit.h"

#include "platform/Collider.h"
#include "platform/Rigidbody.h"

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
