/*
 * Finds the rigid body a collider belongs to and keeps the collider registered with its scene's
 * physics world between OnEnable and OnDisable; outside that span world_ is null and changes are
 * not reported.
 */
#include "platform/physics/Collider.h"

#include "platform/objects/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
// The first enabled rigid body on `object`; the usual object (none, or one) needs no scan.
Rigidbody* EnabledBodyOn(const GameObject& object) {
    Rigidbody* first = object.GetComponent<Rigidbody>();
    if (!first || first->isActiveAndEnabled())
        return first;
    for (Rigidbody* body : object.GetComponents<Rigidbody>()) {
        if (body->isActiveAndEnabled())
            return body;
    }
    return nullptr;
}
}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, and an object whose bodies are all disabled
    // is passed over in favor of its ancestors.
    for (const GameObject* object = gameObject; object; object = object->parent()) {
        if (Rigidbody* body = EnabledBodyOn(*object))
            return body;
    }
    return nullptr;
}

void Collider::ConfigurationChanged() {
    if (world_)
        world_->ColliderChanged(*this);
}

void Collider::OnEnable() {
    world_ = &gameObject->scene().service<PhysicsWorld>();
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (!world_)
        return;
    world_->RemoveCollider(*this);
    world_ = nullptr;
}
