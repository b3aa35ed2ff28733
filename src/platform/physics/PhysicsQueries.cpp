/*
 * Answers the world's cast and overlap queries. Each one drops input that cannot find anything,
 * calls SyncIfNeeded before it reads the broadphase, and lets a collector receive the Bullet
 * objects found there. VisitColliders turns those into accepted colliders, which are tested by
 * PhysicsGeometry if they have a primitive and by Bullet's narrow phase if not. A first-hit cast
 * walks the trees itself and shortens its limit with each nearer hit, while the other queries
 * gather all hits and sort them, so that results do not depend on the order of the trees.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBullet.h"

namespace {

// Bullet's convex sweeps report a mesh touched at the very start at fraction 0; such a hit counts as a
// start inside.
constexpr btScalar kStartFraction = 1e-6f;
// Shorter directions are refused, since dividing by such a length would magnify rounding error.
constexpr float kMinDirectionLength = 1e-6f;

using Cast = PhysicsWorld::Cast;

// The cast with a unit direction and a finite length, or nullopt when it cannot find anything.
std::optional<Cast> Normalized(const Cast& cast) {
    // A NaN or infinite component makes the length non-finite too, so the direction needs no check
    // of its own.
    const float length = glm::length(cast.direction);
    if (!PhysicsGeometry::IsFinite(cast.origin) || !std::isfinite(length) || length < kMinDirectionLength)
        return std::nullopt;
    // Negated comparisons, because NaN fails them and is refused this way too. An infinite
    // maxDistance passes and is cut to kMaxCastDistance below.
    if (!(cast.maxDistance >= 0.0f) || !(cast.radius >= 0.0f) || !std::isfinite(cast.radius))
        return std::nullopt;
    Cast normalized = cast;
    normalized.direction = cast.direction / length;
    normalized.maxDistance = std::min(cast.maxDistance, Physics::kMaxCastDistance);
    return normalized;
}

bool Accepts(const PhysicsColliderEntry& entry, LayerMask layerMask, bool hitTriggers) {
    return layerMask.Contains(entry.config.layer) && (hitTriggers || !entry.config.isTrigger);
}

// Calls `visit(entry, pose)` for each accepted collider behind a Bullet object, with the world pose of
// its shape.
template <class Visit>
void VisitColliders(const btCollisionObject& object, LayerMask layerMask, bool hitTriggers, Visit&& visit) {
    // The user index decides which type the user pointer is cast to, so the two must match; an
    // object not marked as a collider is taken for a body.
    if (object.getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider)) {
        const auto& entry = *static_cast<const PhysicsColliderEntry*>(object.getUserPointer());
        if (Accepts(entry, layerMask, hitTriggers))
            visit(entry, object.getWorldTransform() * entry.local);
        return;
    }
    const auto& body = *static_cast<const PhysicsBodyEntry*>(object.getUserPointer());
    // Skips the whole body in one test. partLayers must cover the layer of each part, or matching
    // parts would go unseen.
    if (!body.partLayers.Intersects(layerMask))
        return;
    for (const PhysicsColliderEntry* part : body.parts) {
        if (Accepts(*part, layerMask, hitTriggers))
            visit(*part, object.getWorldTransform() * part->local);
    }
}

// The deepest touching point of a contact test, on the second object.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
  public:
    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet gives overlap as a negative distance and can also report pairs that are merely
        // close, which are left out. The touches flag lets a first contact at exactly 0 through,
        // since depth_ starts at 0 as well.
        if (contact.getDistance() <= 0.0f && (!touches || contact.getDistance() < depth_)) {
            touches = true;
            depth_ = contact.getDistance();
            point = contact.getPositionWorldOnB();
        }
        return 0;
    }

    bool touches = false;
    btVector3 point{0, 0, 0};

  private:
    btScalar depth_ = 0;
};

// Whether a sphere touches a mesh object; contactPairTest needs neither object to be in the world.
DeepestContact SphereAgainstMesh(btCollisionWorld& world, const glm::vec3& center, float radius,
                                 const btCollisionObject& mesh) {
    // A smaller radius is raised to kMinExtent, so a query with radius 0 tests a mesh with a ball
    // of that size.
    btSphereShape sphere(std::max(radius, kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    DeepestContact contact;
    world.contactPairTest(&probe, const_cast<btCollisionObject*>(&mesh), contact);
    return contact;
}

// The nearest mesh hit of a convex sweep, leaving out triangles touched at the very start.
class MeshSweepResult : public btCollisionWorld::ConvexResultCallback {
  public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // The threshold is a fraction of the cast's length: at a length of 1000 it leaves out
        // touches within 0.001 of the start. Skipping them without lowering the closest fraction
        // lets the sweep go on to a later triangle.
        if (result.m_hitFraction > kStartFraction && result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            point = result.m_hitPointLocal;  // Bullet reports hits on concave shapes in world space
            normal = result.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }

    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

// A ray, or a sphere's centre, against axis-aligned bounds grown by the sphere's radius. Branch-free per
// axis: a zero direction component has a huge inverse, which puts that slab at plus or minus infinity.
class SlabTest {
  public:
    // Shifting the origin once saves growing each box. With origin 0, reach 1, direction +x and
    // bounds from 5 to 6, near becomes 5 - 1 = 4 and far 6 + 1 = 7, the same as for bounds from 4
    // to 7.
    SlabTest(const btVector3& origin, const btVector3& inverseDirection, btScalar reach)
        : low_(origin + btVector3(reach, reach, reach)),
          high_(origin - btVector3(reach, reach, reach)),
          inverse_(inverseDirection) {}

    // Where the ray enters the bounds within [0, limit]; false when it does not. (A bool and an out value,
    // not an optional: packing the optional stalls on its way back.)
    bool Enters(const btDbvtVolume& bounds, btScalar limit, btScalar& entry) const {
        // Starting at 0 gives bounds around the origin an entry of 0 and rules out those behind
        // it, whose leave is negative.
        btScalar enter = 0;
        btScalar leave = limit;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar near = (bounds.Mins()[axis] - low_[axis]) * inverse_[axis];
            const btScalar far = (bounds.Maxs()[axis] - high_[axis]) * inverse_[axis];
            enter = std::max(enter, std::min(near, far));
            leave = std::min(leave, std::max(near, far));
        }
        entry = enter;
        return enter <= leave;
    }

  private:
    btVector3 low_;   // the origin shifted so that minimum corners need no growing
    btVector3 high_;  // and likewise for maximum corners
    btVector3 inverse_;
};

// Walks both trees of the broadphase nearer bounds first, handing each leaf's proxy to `visit` and
// skipping bounds that start beyond `limit()`, which shrinks as hits are found.
template <class Visit, class Limit>
void WalkNearestFirst(const btDbvtBroadphase& broadphase, const SlabTest& slabs, Limit&& limit,
                      Visit&& visit) {
    struct Pending {
        const btDbvtNode* node;
        btScalar entry;
    };
    // Shared by the walks on a thread to reuse its memory, so `visit` must not start another such
    // walk: it would clear the stack under this one.
    thread_local std::vector<Pending> stack;
    stack.clear();
    const auto push = [&](const btDbvtNode* node) {
        if (!node)
            return;
        btScalar entry = 0;
        if (slabs.Enters(node->volume, limit(), entry))
            stack.push_back({node, entry});
    };
    // The tree pushed last is walked first, so hits among fixed objects can shorten the limit
    // before the dynamic tree is opened.
    push(broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root);
    push(broadphase.m_sets[btDbvtBroadphase::FIXED_SET].m_root);
    while (!stack.empty()) {
        const Pending pending = stack.back();
        stack.pop_back();
        // The limit may have shrunk since this node was pushed. Bounds starting exactly at the
        // limit are still walked, because a hit at an equal distance can win by its id.
        if (pending.entry > limit())
            continue;
        if (pending.node->isleaf()) {
            visit(static_cast<const btBroadphaseProxy*>(pending.node->data));
            continue;
        }
        // The children are put in order only if both were pushed. If the first is entered at 2 and
        // the second at 5, they swap, and the one at 2 ends on top.
        const size_t first = stack.size();
        push(pending.node->childs[0]);
        push(pending.node->childs[1]);
        // The nearer child goes on top, so that it is walked first.
        if (stack.size() == first + 2 && stack[first].entry < stack[first + 1].entry)
            std::swap(stack[first], stack[first + 1]);
    }
}

// Collects the hits of one cast: the nearest, or one per collider.
class CastCollector : public btBroadphaseRayCallback {
  public:
    // Fills the fields that Bullet's own ray walk reads. The cast is kept by reference and must
    // outlive the collector, and its direction must be a unit vector for m_lambda_max to be a
    // distance.
    CastCollector(btCollisionWorld& world, const Cast& cast, bool collectAll)
        : world_(world), cast_(cast), collectAll_(collectAll) {
        for (int axis = 0; axis < 3; ++axis) {
            const float component = cast.direction[axis];
            // A finite number, because 0 times infinity would give NaN in the slab tests when the
            // origin lies level with a face.
            m_rayDirectionInverse[axis] = component == 0.0f ? BT_LARGE_FLOAT : 1.0f / component;
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = cast.maxDistance;
    }

    void Run(btDbvtBroadphase& broadphase) {
        if (collectAll_) {
            const btVector3 reach(cast_.radius, cast_.radius, cast_.radius);
            broadphase.rayTest(ToBullet(cast_.origin),
                               ToBullet(cast_.origin + cast_.direction * cast_.maxDistance), *this, -reach,
                               reach);
            return;
        }
        // Only the nearest hit counts: bounds that start beyond it need no test.
        const auto limit = [this] { return nearest_ ? nearest_->hit.distance : cast_.maxDistance; };
        WalkNearestFirst(broadphase, SlabTest(ToBullet(cast_.origin), m_rayDirectionInverse, cast_.radius),
                         limit, [this](const btBroadphaseProxy* proxy) { process(proxy); });
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A mesh is tested as the whole Bullet object with that object's transform, so the shape's
        // pose goes only to the primitive test.
        VisitColliders(object, cast_.layerMask, cast_.hitTriggers,
                       [&](const PhysicsColliderEntry& entry, const btTransform& pose) {
                           if (entry.shape.primitive)
                               CastAgainstPrimitive(entry, pose);
                           else
                               CastAgainstMesh(entry, object);
                       });
        return true;
    }

    std::optional<RaycastHit> TakeNearest() const {
        return nearest_ ? std::optional<RaycastHit>(nearest_->hit) : std::nullopt;
    }

    // Nearest first, ties in registration order.
    std::vector<RaycastHit> TakeSorted() {
        std::sort(hits_.begin(), hits_.end(), [](const Found& a, const Found& b) {
            return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.id < b.id;
        });
        std::vector<RaycastHit> sorted;
        sorted.reserve(hits_.size());
        for (const Found& found : hits_)
            sorted.push_back(found.hit);
        return sorted;
    }

  private:
    struct Found {
        RaycastHit hit;
        uint64_t id;
    };

    void CastAgainstPrimitive(const PhysicsColliderEntry& entry, const btTransform& pose) {
        // The distance found in the shape's frame is used in the world unchanged, which needs a
        // pose without scale.
        const btMatrix3x3& basis = pose.getBasis();
        // v * basis is basis-transposed times v: world into the shape's frame.
        const PhysicsGeometry::Sweep sweep{
            .origin = ToGlm((ToBullet(cast_.origin) - pose.getOrigin()) * basis),
            .direction = ToGlm(ToBullet(cast_.direction) * basis),
            .maxDistance = cast_.maxDistance,
            .radius = cast_.radius};
        const PhysicsGeometry::CastResult result = PhysicsGeometry::Cast(*entry.shape.primitive, sweep);
        if (result.contact == PhysicsGeometry::Contact::Hit) {
            const glm::vec3 normal = ToGlm(basis * ToBullet(result.normal));
            // The cast finds where the sphere's centre stops; the touched point lies one radius
            // further, against the normal. Going from x = 0 towards +x with radius 0.5 and
            // distance 3, the centre is at 3, the normal is -x and the point is at 3.5.
            const glm::vec3 center = cast_.origin + cast_.direction * result.distance;
            Add(entry,
                {.point = center - normal * cast_.radius, .normal = normal, .distance = result.distance});
        } else if (result.contact == PhysicsGeometry::Contact::StartsInside && collectAll_) {
            // Only a cast that collects all hits lists a shape it starts inside; a first-hit cast
            // looks through it to what lies beyond.
            const glm::vec3 nearest = PhysicsGeometry::ClosestPoint(*entry.shape.primitive, sweep.origin);
            AddStartingInside(entry, ToGlm(pose * ToBullet(nearest)));
        }
    }

    void CastAgainstMesh(const PhysicsColliderEntry& entry, const btCollisionObject& object) {
        // The sweep drops triangles touched at the start, so those are looked for separately here.
        // Returning afterwards keeps it to one hit per collider. A ray has no volume to overlap
        // with and skips this.
        if (collectAll_ && cast_.radius > 0.0f) {
            const DeepestContact start = SphereAgainstMesh(world_, cast_.origin, cast_.radius, object);
            if (start.touches) {
                AddStartingInside(entry, ToGlm(start.point));
                return;
            }
        }
        if (cast_.radius > 0.0f)
            SweepAgainstMesh(entry, object);
        else
            RayAgainstMesh(entry, object);
    }

    void RayAgainstMesh(const PhysicsColliderEntry& entry, const btCollisionObject& object) {
        const btVector3 from = ToBullet(cast_.origin);
        const btVector3 to = ToBullet(cast_.origin + cast_.direction * cast_.maxDistance);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(&object), object.getCollisionShape(),
                                        object.getWorldTransform(), ray);
        if (ray.hasHit()) {
            // Bullet measures hits as a fraction of the way: 0.25 of a cast of length 40 is a
            // distance of 10.
            Add(entry, {.point = ToGlm(ray.m_hitPointWorld),
                        .normal = glm::normalize(ToGlm(ray.m_hitNormalWorld)),
                        .distance = ray.m_closestHitFraction * cast_.maxDistance});
        }
    }

    void SweepAgainstMesh(const PhysicsColliderEntry& entry, const btCollisionObject& object) {
        btSphereShape sphere(cast_.radius);
        MeshSweepResult sweep;
        btCollisionWorld::objectQuerySingle(
            &sphere, btTransform(btQuaternion::getIdentity(), ToBullet(cast_.origin)),
            btTransform(btQuaternion::getIdentity(),
                        ToBullet(cast_.origin + cast_.direction * cast_.maxDistance)),
            const_cast<btCollisionObject*>(&object), object.getCollisionShape(), object.getWorldTransform(),
            sweep, 0);
        // The closest fraction starts at 1, so hasHit stays false when the only touches were those
        // left out at the start.
        if (sweep.hasHit()) {
            Add(entry, {.point = ToGlm(sweep.point),
                        .normal = glm::normalize(ToGlm(sweep.normal)),
                        .distance = sweep.m_closestHitFraction * cast_.maxDistance});
        }
    }

    // No surface is crossed at distance 0, so the normal is taken as facing back along the cast.
    void AddStartingInside(const PhysicsColliderEntry& entry, const glm::vec3& nearestPoint) {
        Add(entry, {.point = nearestPoint, .normal = -cast_.direction, .distance = 0.0f});
    }

    void Add(const PhysicsColliderEntry& entry, RaycastHit hit) {
        hit.collider = entry.collider;
        if (collectAll_) {
            hits_.push_back({hit, entry.id});
            return;
        }
        // On equal distances the lower id wins, which keeps the answer independent of the order in
        // which the trees are walked.
        const bool nearer = !nearest_ || hit.distance < nearest_->hit.distance ||
                            (hit.distance == nearest_->hit.distance && entry.id < nearest_->id);
        if (nearer)
            nearest_ = Found{hit, entry.id};
    }

    btCollisionWorld& world_;
    const Cast& cast_;
    const bool collectAll_;
    std::optional<Found> nearest_;
    std::vector<Found> hits_;
};

// Collects the colliders touching a sphere.
class OverlapCollector : public btBroadphaseAabbCallback {
  public:
    OverlapCollector(btCollisionWorld& world, const glm::vec3& center, float radius, LayerMask layerMask,
                     bool hitTriggers)
        : world_(world), center_(center), radius_(radius), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        VisitColliders(object, layerMask_, hitTriggers_,
                       [&](const PhysicsColliderEntry& entry, const btTransform& pose) {
                           if (Touches(entry, pose, object))
                               found_.push_back(&entry);
                       });
        return true;
    }

    // In registration order.
    std::vector<Collider*> TakeSorted() {
        std::sort(found_.begin(), found_.end(),
                  [](const PhysicsColliderEntry* a, const PhysicsColliderEntry* b) { return a->id < b->id; });
        std::vector<Collider*> colliders;
        colliders.reserve(found_.size());
        for (const PhysicsColliderEntry* entry : found_)
            colliders.push_back(entry->collider);
        return colliders;
    }

  private:
    bool Touches(const PhysicsColliderEntry& entry, const btTransform& pose,
                 const btCollisionObject& object) {
        if (!entry.shape.primitive)
            return SphereAgainstMesh(world_, center_, radius_, object).touches;
        const glm::vec3 local = ToGlm(pose.invXform(ToBullet(center_)));
        // Equality counts as touching here, while PhysicsGeometry::Cast needs strictly less for a
        // start inside: a sphere of radius 1 at (2, 0, 0) overlaps a box of half extents 1.
        return PhysicsGeometry::SignedDistance(*entry.shape.primitive, local) <= radius_;
    }

    btCollisionWorld& world_;
    const glm::vec3 center_;
    const float radius_;
    const LayerMask layerMask_;
    const bool hitTriggers_;
    std::vector<const PhysicsColliderEntry*> found_;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Impl::CastFirst(const Cast& cast) {
    const std::optional<Cast> valid = Normalized(cast);
    if (!valid)
        return std::nullopt;
    SyncIfNeeded();
    CastCollector collector(world_, *valid, false);
    collector.Run(broadphase_);
    return collector.TakeNearest();
}

std::vector<RaycastHit> PhysicsWorld::Impl::CastAll(const Cast& cast) {
    const std::optional<Cast> valid = Normalized(cast);
    if (!valid)
        return {};
    SyncIfNeeded();
    CastCollector collector(world_, *valid, true);
    collector.Run(broadphase_);
    return collector.TakeSorted();
}

std::vector<Collider*> PhysicsWorld::Impl::Overlap(const glm::vec3& center, float radius, LayerMask layerMask,
                                                   bool hitTriggers) {
    // As with casts, the negated comparison also refuses a NaN radius.
    if (!PhysicsGeometry::IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return {};
    SyncIfNeeded();
    OverlapCollector collector(world_, center, radius, layerMask, hitTriggers);
    // This box is larger than the sphere, so objects near its corners are found too, and Touches
    // sorts them out.
    const btVector3 reach(radius, radius, radius);
    broadphase_.aabbTest(ToBullet(center) - reach, ToBullet(center) + reach, collector);
    return collector.TakeSorted();
}
