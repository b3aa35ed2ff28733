/*
 * Registers the collider with the scene's PhysicsWorld while it is enabled, and finds its rigid
 * body.
 */
#include "platform/Collider.h"

#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"

// The nearest active body wins, searched from the collider's own object up through its parents;
// inactive bodies are passed over.
Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* object = gameObject; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->isActiveAndEnabled())
                return body;
        }
    }
    return nullptr;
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
