/*
 * Forwards the world's calls to Impl, which does the work on the Bullet world. Only the two
 * velocity methods look into a body's entry themselves, and they have to allow for a registered
 * body that has no Bullet body until a sync builds one.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBullet.h"

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Runs before impl_ is destroyed, as members go after the destructor's body.
    Physics::ForgetWorld(*this);
}

void PhysicsWorld::Simulate(float seconds) {
    impl_->Step(seconds);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

std::optional<RaycastHit> PhysicsWorld::CastFirst(const Cast& cast) {
    return impl_->CastFirst(cast);
}

std::vector<RaycastHit> PhysicsWorld::CastAll(const Cast& cast) {
    return impl_->CastAll(cast);
}

std::vector<Collider*> PhysicsWorld::Overlap(const glm::vec3& center, float radius, LayerMask layerMask,
                                             bool hitTriggers) {
    return impl_->Overlap(center, radius, layerMask, hitTriggers);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    impl_->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    impl_->RemoveCollider(collider);
}

void PhysicsWorld::ColliderChanged(const Collider& collider) {
    impl_->ColliderChanged(collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    impl_->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    impl_->RemoveBody(body);
}

std::optional<glm::vec3> PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    const PhysicsBodyEntry* entry = impl_->FindBody(body);
    if (!entry || !entry->body)
        return std::nullopt;
    return ToGlm(entry->body->getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(const Rigidbody& body, const glm::vec3& velocity) {
    PhysicsBodyEntry* entry = impl_->FindBody(body);
    // `applied` is what Bullet was last given, so a change of isKinematic counts here only after
    // the next sync.
    if (!entry || !entry->body || entry->applied.isKinematic)
        return;
    entry->body->setLinearVelocity(ToBullet(velocity));
    // Setting a velocity does not wake a sleeping Bullet body, which would otherwise stay where it
    // is.
    entry->body->activate(true);
}
