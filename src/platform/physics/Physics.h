#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "platform/objects/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class PhysicsWorld;
class Scene;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The game's entry to physics: settings, the layer collision matrix and the queries. Queries run on the
// physics world of Scene::active and see every collider at its pose of the last step (or of
// SyncTransforms, or of when it entered the world): code that moves an object and casts in the same
// frame calls SyncTransforms in between. With no active scene every query finds nothing.
//
// Query rules, the same for every shape:
//   - `direction` need not be unit length; a zero or non-finite direction, origin or radius finds nothing;
//   - a ray that starts inside a collider, or a sphere that starts overlapping one, does not hit it;
//     SphereCastAll lists such colliders with distance 0, the nearest point of the collider as `point`
//     and the reversed direction as `normal`;
//   - an infinite maxDistance is cut to kMaxCastDistance.
class Physics {
  public:
    static constexpr LayerMask AllLayers{LayerMask::Everything};
    static constexpr LayerMask DefaultRaycastLayers = AllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kMaxCastDistance = 100000.0f;

    // The engine's automatic stepping. Nothing in this engine steps physics by itself, whatever the
    // value: PhysicsSimulateController steps it once per frame and clears the flag to say so.
    static inline bool autoSimulation = true;
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers.
    static inline bool queriesHitTriggers = true;
    // Acceleration of bodies that use gravity, in units per second squared; read at every step.
    static inline glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // Stops (or restores) contacts between colliders on the two layers: no blocking, no trigger events.
    // Both layers are 0..31; other values are ignored. All layers collide with all at start.
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    // True when colliders on the two layers touch; invalid layers never do.
    static bool LayersCollide(int32_t layer1, int32_t layer2);
    // Grows whenever the matrix changes, so that worlds know to filter their pairs again.
    static uint64_t layerCollisionVersion() { return layerCollisionVersion_; }

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit along the ray.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere of `radius` meets when sent from `origin` along `direction`.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           RaycastHit& hitInfo, float maxDistance = kInfinity,
                           LayerMask layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the moving sphere touches, each once, nearest first (ties in the order the colliders
    // entered the world); colliders overlapping the sphere at its start come first with distance 0.
    static std::vector<RaycastHit> SphereCastAll(
        const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance = kInfinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    // Every collider that touches or lies inside the sphere, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& position, float radius, LayerMask layerMask = AllLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

    // Steps the active scene's physics world by `seconds` (see PhysicsWorld::Simulate).
    static void Simulate(float seconds);
    // Pushes the current transforms of every collider and body into the active scene's world now.
    static void SyncTransforms();

  private:
    friend class PhysicsWorld;

    static bool HitsTriggers(QueryTriggerInteraction queryTriggers);
    // The active scene's world, remembered between queries (the scene's service lookup hashes a type
    // name); a world forgets itself when it is destroyed, so the memory never outlives it.
    static PhysicsWorld* ActiveWorld();
    static void ForgetWorld(const PhysicsWorld& world);

    static inline const Scene* cachedScene_ = nullptr;
    static inline PhysicsWorld* cachedWorld_ = nullptr;

    // The layers each layer touches.
    static inline std::array<LayerMask, LayerMask::kLayerCount> collisionMasks_ = [] {
        std::array<LayerMask, LayerMask::kLayerCount> masks{};
        masks.fill(LayerMask::Everything);
        return masks;
    }();
    static inline uint64_t layerCollisionVersion_ = 0;
};
