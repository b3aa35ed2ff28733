/*
 * Reads and writes velocity through the physics world while the body is registered, with velocity_
 * as the fallback when there is no world or it has no value for this body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/objects/Scene.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"

glm::vec3 Rigidbody::velocity() const {
    if (world_) {
        if (std::optional<glm::vec3> simulated = world_->BodyVelocity(*this))
            return *simulated;
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!PhysicsGeometry::IsFinite(velocity))
        return;
    velocity_ = velocity;
    if (world_)
        world_->SetBodyVelocity(*this, velocity);
}

// True only when all the requested axes are frozen: with FreezePositionX set, asking for
// FreezePosition gives 1 & 7 = 1, not 7, so false.
bool Rigidbody::IsFrozen(Constraints axes) const {
    return (static_cast<uint32_t>(constraints) & static_cast<uint32_t>(axes)) == static_cast<uint32_t>(axes);
}

void Rigidbody::OnEnable() {
    world_ = &gameObject->scene().service<PhysicsWorld>();
    world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (!world_)
        return;
    // Must come before RemoveBody and the reset of world_, while velocity() can still ask the
    // world.
    velocity_ = velocity();
    world_->RemoveBody(*this);
    world_ = nullptr;
}
