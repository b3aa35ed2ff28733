/*
 * Forwards the game's static physics calls to the world of the active scene and keeps the matrix
 * of layers that touch. A query finds the world through a one-entry cache, turns the trigger
 * option into a plain yes or no and passes its arguments on as one request; both ray casts end as
 * a sphere cast of radius zero. Without an active scene, queries come back empty, and stepping or
 * syncing does nothing. The matrix is static, so it stays in force when the active scene changes.
 */
#include "platform/physics/Physics.h"

#include "platform/objects/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

bool ValidLayer(int32_t layer) {
    return LayerMask::IsLayer(layer);
}

}  // namespace

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    // The layers are checked before they index the mask array. A call that would change nothing
    // also leaves here, so the version stays put and no world filters its pairs again for nothing.
    if (!ValidLayer(layer1) || !ValidLayer(layer2) || GetIgnoreLayerCollision(layer1, layer2) == ignore)
        return;
    if (ignore) {
        // Both masks are written to keep the matrix symmetric, because LayersCollide reads only
        // the first layer's mask: ignoring 3 and 5 takes 5 out of mask 3 and 3 out of mask 5.
        collisionMasks_[layer1].Remove(layer2);
        collisionMasks_[layer2].Remove(layer1);
    } else {
        collisionMasks_[layer1].Add(layer2);
        collisionMasks_[layer2].Add(layer1);
    }
    ++layerCollisionVersion_;
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    // An invalid layer gives false here and in LayersCollide alike, so the two are opposites only
    // for valid layers.
    return ValidLayer(layer1) && ValidLayer(layer2) && !LayersCollide(layer1, layer2);
}

bool Physics::LayersCollide(int32_t layer1, int32_t layer2) {
    return ValidLayer(layer1) && ValidLayer(layer2) && collisionMasks_[layer1].Contains(layer2);
}

PhysicsWorld* Physics::ActiveWorld() {
    if (Scene::active != cachedScene_ || !cachedWorld_) {
        cachedScene_ = Scene::active;
        cachedWorld_ = Scene::active ? &Scene::active->service<PhysicsWorld>() : nullptr;
    }
    return cachedWorld_;
}

void Physics::ForgetWorld(const PhysicsWorld& world) {
    // The end of a world that is not the cached one leaves the cache alone. For the cached one,
    // ActiveWorld would otherwise go on returning a dangling pointer while the scene pointer still
    // matched.
    if (cachedWorld_ == &world) {
        cachedScene_ = nullptr;
        cachedWorld_ = nullptr;
    }
}

bool Physics::HitsTriggers(QueryTriggerInteraction queryTriggers) {
    return queryTriggers == QueryTriggerInteraction::UseGlobal
               ? queriesHitTriggers
               : queryTriggers == QueryTriggerInteraction::Collide;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction queryTriggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo,
                      float maxDistance, LayerMask layerMask, QueryTriggerInteraction queryTriggers) {
    return SphereCast(origin, 0.0f, direction, hitInfo, maxDistance, layerMask, queryTriggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hitInfo, float maxDistance, LayerMask layerMask,
                         QueryTriggerInteraction queryTriggers) {
    // Reset before the early returns, so that a miss leaves a default hit and not the result of an
    // earlier cast.
    hitInfo = {};
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return false;
    std::optional<RaycastHit> hit = world->CastFirst({.origin = origin,
                                                      .direction = direction,
                                                      .maxDistance = maxDistance,
                                                      .radius = radius,
                                                      .layerMask = layerMask,
                                                      .hitTriggers = HitsTriggers(queryTriggers)});
    if (!hit)
        return false;
    hitInfo = *hit;
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               LayerMask layerMask, QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return {};
    return world->CastAll({.origin = origin,
                           .direction = direction,
                           .maxDistance = maxDistance,
                           .radius = radius,
                           .layerMask = layerMask,
                           .hitTriggers = HitsTriggers(queryTriggers)});
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return {};
    return world->Overlap(position, radius, layerMask, HitsTriggers(queryTriggers));
}

void Physics::Simulate(float seconds) {
    if (PhysicsWorld* world = ActiveWorld())
        world->Simulate(seconds);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = ActiveWorld())
        world->SyncTransforms();
}
