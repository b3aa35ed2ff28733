#pragma once

// Private to the physics layer: the Bullet objects behind PhysicsWorld. Only
// src/platform/physics/Physics*.cpp include this header; no other header may, so that game code never sees
// Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsChangedColliders.h"
#include "platform/physics/PhysicsDispatcher.h"
#include "platform/physics/PhysicsDynamicsWorld.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsObjectWatch.h"
#include "platform/physics/PhysicsTriggerEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

inline btVector3 ToBullet(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// A collider's Bullet shape and what the analytic queries need of it.
struct PhysicsShape {
    std::unique_ptr<btTriangleMesh> triangles;  // a mesh shape's data; it must outlive the shape
    std::unique_ptr<btCollisionShape> shape;    // null when there is nothing to collide with (an empty mesh)
    std::optional<PhysicsGeometry::Primitive> primitive;  // empty for meshes, which Bullet queries
    btTransform local = btTransform::getIdentity();       // centre offset and capsule axis, collider frame
};

// Builds the shape of `shape` at `scale` (the collider's lossy scale). Sizes are made finite and at least
// kMinExtent, so that no input gives Bullet a degenerate shape.
PhysicsShape BuildPhysicsShape(const Collider::Shape& shape, const glm::vec3& scale);
inline constexpr float kMinExtent = 1e-4f;

// The fields of a collider that its Bullet object depends on.
struct PhysicsColliderConfig {
    Collider::Shape shape;
    glm::vec3 scale{1.0f};
    int32_t layer = 0;
    bool isTrigger = false;
    bool operator==(const PhysicsColliderConfig&) const = default;
};

struct PhysicsBodyEntry;

// One registered collider. Standalone colliders (static ones, triggers, meshes) own a Bullet collision
// object; the solid colliders of a body are parts of the body's compound shape.
// The pose of a transform as its Bullet object last took it.
struct SyncedPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t version = 0;  // the transform's poseVersion() when its pose was last read
};

struct PhysicsColliderEntry {
    enum class Placement { None, Standalone, Part };

    Collider* collider = nullptr;
    uint64_t id = 0;  // grows with every registration, so that a pair never outlives its colliders
    size_t slot = 0;  // index in PhysicsWorld::Impl::colliders
    PhysicsColliderConfig config;
    bool placed = false;   // placement matches config and body
    bool changed = false;  // listed in PhysicsChangedColliders, to be read at the next sync
    bool shapeBuilt = false;
    PhysicsShape shape;
    btTransform local = btTransform::getIdentity();  // the shape's pose relative to its Bullet object
    std::unique_ptr<btCompoundShape> offsetHolder;   // a standalone shape placed off its object's origin
    std::unique_ptr<btCollisionObject> object;       // standalone only
    PhysicsBodyEntry* body = nullptr;                // the body it belongs to (part or attached trigger)
    int childIndex = -1;                             // part only: index in the body's compound
    Placement placement = Placement::None;
    SyncedPose synced;
    uint64_t scaleVersion = 0;  // the transform's poseVersion() when config.scale was read
    // The body of attachedRigidbody() as last looked up, valid while neither the registered bodies nor
    // the scene's parents have changed since.
    PhysicsBodyEntry* attachedBody = nullptr;
    uint64_t attachedBodiesVersion = 0;
    uint64_t attachedHierarchyVersion = 0;
};

// The fields of a Rigidbody that its Bullet body depends on.
struct PhysicsBodySettings {
    float mass = 1.0f;
    glm::vec3 gravity{0.0f};
    bool isKinematic = false;
    Rigidbody::Constraints constraints = Rigidbody::Constraints::None;
    int32_t layer = 0;
    bool operator==(const PhysicsBodySettings&) const = default;
};

struct PhysicsBodyEntry {
    Rigidbody* rigidbody = nullptr;
    size_t slot = 0;               // index in PhysicsWorld::Impl::bodies
    PhysicsBodySettings settings;  // as read at the last sync
    PhysicsBodySettings applied;   // as the Bullet body has them
    bool dirty = true;             // the Bullet body must be (re)built
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<PhysicsColliderEntry*> parts;  // in compound order
    LayerMask partLayers;                      // the layers of the parts, as a mask
    SyncedPose synced;
};

// What a Bullet collision object's user pointer stands for (its user index says which).
enum class PhysicsObjectKind : int { Collider = 1, Body = 2 };

class PhysicsWorld::Impl {
  public:
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Registration (PhysicsWorldImpl.cpp). Additions take effect at the next sync; removals at once.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // The collider's configuration changed: it is read again at the next sync.
    void ColliderChanged(const Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    PhysicsBodyEntry* FindBody(const Rigidbody& rigidbody) const;
    // The registered body the collider belongs to (its attachedRigidbody()), or nullptr.
    PhysicsBodyEntry* AttachedBody(PhysicsColliderEntry& entry);

    // Stepping (PhysicsWorldImpl.cpp).
    void Sync();
    void SyncIfNeeded();
    void Step(float seconds);

    // Queries (PhysicsQueries.cpp).
    std::optional<RaycastHit> CastFirst(const Cast& cast);
    std::vector<RaycastHit> CastAll(const Cast& cast);
    std::vector<Collider*> Overlap(const glm::vec3& center, float radius, LayerMask layerMask,
                                   bool hitTriggers);

    // Triggers (PhysicsContacts.cpp): the trigger pairs touching after the last step.
    std::vector<PhysicsContact> CollectTriggerContacts() const;

    // The collider behind a Bullet object and, for a body, the child index of a contact or hit.
    static PhysicsColliderEntry* PartOf(const btCollisionObject* object, int childIndex);

  private:
    void ApplyLayerMatrix();
    void Watch(PhysicsColliderEntry& entry);
    void Unwatch(PhysicsColliderEntry& entry);
    void ReadBodySettings(PhysicsBodyEntry& body);
    void SyncPlacement(PhysicsColliderEntry& entry);
    void Place(PhysicsColliderEntry& entry);
    void Unplace(PhysicsColliderEntry& entry);
    void PlaceStandalone(PhysicsColliderEntry& entry);
    void DetachPart(PhysicsColliderEntry& entry);
    void RebuildBody(PhysicsBodyEntry& body);
    void ApplyBodySettings(PhysicsBodyEntry& body);
    void SyncBodyPose(PhysicsBodyEntry& body);
    void SyncStandalonePose(PhysicsColliderEntry& entry);
    void SyncPartPose(PhysicsColliderEntry& entry);
    btTransform PartLocal(const PhysicsBodyEntry& body, const PhysicsColliderEntry& entry) const;
    void WriteBackBodies();
    void ReaddObject(btCollisionObject& object);

    // Bullet's machinery first, so that it is torn down after every object in it.
    btDefaultCollisionConfiguration configuration_;
    PhysicsDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PhysicsDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;

    std::vector<std::unique_ptr<PhysicsColliderEntry>>
        colliders_;  // swap-removed: order follows the calls only
    std::unordered_map<const Collider*, PhysicsColliderEntry*> colliderLookup_;
    std::vector<std::unique_ptr<PhysicsBodyEntry>> bodies_;
    std::unordered_map<const Rigidbody*, PhysicsBodyEntry*> bodyLookup_;
    PhysicsChangedColliders changed_;
    std::unordered_map<const GameObject*, std::unique_ptr<PhysicsObjectWatch>> watches_;
    PhysicsTriggerEvents triggerEvents_;
    uint64_t nextColliderId_ = 0;
    uint64_t bodiesVersion_ = 1;        // changes whenever a body joins or leaves
    uint64_t placedBodiesVersion_ = 0;  // bodiesVersion_ when every collider last looked for its body
    uint64_t appliedLayerVersion_ = 0;
    bool needsSync_ = false;
};
