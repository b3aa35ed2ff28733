#include "platform/physics/Physics.h"

#include "platform/objects/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

bool ValidLayer(int32_t layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}

}  // namespace

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2) || GetIgnoreLayerCollision(layer1, layer2) == ignore)
        return;
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore) {
        collisionMasks_[layer1] &= ~bit2;
        collisionMasks_[layer2] &= ~bit1;
    } else {
        collisionMasks_[layer1] |= bit2;
        collisionMasks_[layer2] |= bit1;
    }
    ++layerCollisionVersion_;
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    return ValidLayer(layer1) && ValidLayer(layer2) && !LayersCollide(layer1, layer2);
}

bool Physics::LayersCollide(int32_t layer1, int32_t layer2) {
    return ValidLayer(layer1) && ValidLayer(layer2) && ((collisionMasks_[layer1] >> layer2) & 1u) != 0;
}

PhysicsWorld* Physics::ActiveWorld() {
    if (Scene::active != cachedScene_ || !cachedWorld_) {
        cachedScene_ = Scene::active;
        cachedWorld_ = Scene::active ? &Scene::active->service<PhysicsWorld>() : nullptr;
    }
    return cachedWorld_;
}

void Physics::ForgetWorld(const PhysicsWorld& world) {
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
                      int32_t layerMask, QueryTriggerInteraction queryTriggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction queryTriggers) {
    return SphereCast(origin, 0.0f, direction, hitInfo, maxDistance, layerMask, queryTriggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction queryTriggers) {
    hitInfo = {};
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return false;
    std::optional<RaycastHit> hit = world->CastFirst({.origin = origin,
                                                      .direction = direction,
                                                      .maxDistance = maxDistance,
                                                      .radius = radius,
                                                      .layerMask = static_cast<uint32_t>(layerMask),
                                                      .hitTriggers = HitsTriggers(queryTriggers)});
    if (!hit)
        return false;
    hitInfo = *hit;
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               int32_t layerMask, QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return {};
    return world->CastAll({.origin = origin,
                           .direction = direction,
                           .maxDistance = maxDistance,
                           .radius = radius,
                           .layerMask = static_cast<uint32_t>(layerMask),
                           .hitTriggers = HitsTriggers(queryTriggers)});
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction queryTriggers) {
    PhysicsWorld* world = ActiveWorld();
    if (!world)
        return {};
    return world->Overlap(position, radius, static_cast<uint32_t>(layerMask), HitsTriggers(queryTriggers));
}

void Physics::Simulate(float seconds) {
    if (PhysicsWorld* world = ActiveWorld())
        world->Simulate(seconds);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = ActiveWorld())
        world->SyncTransforms();
}
