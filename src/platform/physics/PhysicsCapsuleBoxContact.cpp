/*
 * Computes the contact between a capsule and a box from the closest points of the capsule's inner
 * segment and the box. Each call sorts out which side is the capsule, moves its segment into the
 * box's frame, measures the gap there and turns the result back into world space. A segment that
 * touches or enters the box has no usable gap direction, so the pair goes to the convex algorithm
 * held as a member. Both routes write to one manifold, whose bodies are ordered capsule first, box
 * second, whatever order the pair arrives in.
 */
#include "platform/physics/PhysicsCapsuleBoxContact.h"

#include "platform/physics/PhysicsBullet.h"

namespace {

bool IsCapsule(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

bool IsBox(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

const btCollisionObject* CapsuleObject(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return (IsCapsule(a) ? a : b)->getCollisionObject();
}

const btCollisionObject* BoxObject(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return (IsCapsule(a) ? b : a)->getCollisionObject();
}

// A gap this small counts as the segment touching the box: its direction would be noise.
constexpr float kTouchingGap = 1e-5f;

}  // namespace

PhysicsCapsuleBoxContact::PhysicsCapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b,
                                                   btConvexPenetrationDepthSolver* depthSolver)
    : PhysicsManifoldAlgorithm(info, a, b, CapsuleObject(a, b), BoxObject(a, b)),
      penetrating_(manifold_, info, a, b, depthSolver, 0, 3) {}

bool PhysicsCapsuleBoxContact::Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return (IsCapsule(a) && IsBox(b)) || (IsBox(a) && IsCapsule(b));
}

void PhysicsCapsuleBoxContact::processCollision(const btCollisionObjectWrapper* a,
                                                const btCollisionObjectWrapper* b,
                                                const btDispatcherInfo& dispatchInfo,
                                                btManifoldResult* resultOut) {
    // Must come before either branch, since Bullet's result object adds points to the manifold set
    // here.
    resultOut->setPersistentManifold(manifold_);
    const btCollisionObjectWrapper* capsuleSide = IsCapsule(a) ? a : b;
    const btCollisionObjectWrapper* boxSide = IsCapsule(a) ? b : a;
    const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
    const auto& box = *static_cast<const btBoxShape*>(boxSide->getCollisionShape());
    const btTransform& boxPose = boxSide->getWorldTransform();
    const btTransform capsuleInBox = boxPose.inverseTimes(capsuleSide->getWorldTransform());
    btVector3 halfAxis(0, 0, 0);
    // Half the height of the straight part, without the round caps: with up axis 1 and half height
    // 0.5 the segment runs from (0, -0.5, 0) to (0, 0.5, 0).
    halfAxis[capsule.getUpAxis()] = capsule.getHalfHeight();
    // Bullet keeps a box's dimensions reduced by its collision margin, so the extents with margin
    // are needed to measure to the real faces.
    const PhysicsGeometry::SegmentBoxGap gap = PhysicsGeometry::ClosestSegmentBox(
        ToGlm(box.getHalfExtentsWithMargin()), ToGlm(capsuleInBox(-halfAxis)), ToGlm(capsuleInBox(halfAxis)));
    // This branch also keeps a zero distance out of the division below.
    if (gap.distance <= kTouchingGap) {
        penetrating_.processCollision(a, b, dispatchInfo, resultOut);
    } else {
        // The manifold's second body is the box: the normal points from the box toward the capsule.
        const btVector3 normal = boxPose.getBasis() * ToBullet((gap.onSegment - gap.onBox) / gap.distance);
        // The radius turns the segment's gap into the surface distance, negative when they
        // overlap: with radius 0.5, a gap of 0.48 gives -0.02 and a gap of 0.55 gives 0.05.
        resultOut->addContactPoint(normal, boxPose(ToBullet(gap.onBox)), gap.distance - capsule.getRadius());
    }
    // Needed after both branches: Bullet's convex algorithm refreshes only a manifold that it
    // owns, and this one is lent to it.
    resultOut->refreshContactPoints();
}

btScalar PhysicsCapsuleBoxContact::calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b,
                                                         const btDispatcherInfo& dispatchInfo,
                                                         btManifoldResult* resultOut) {
    return penetrating_.calculateTimeOfImpact(a, b, dispatchInfo, resultOut);
}
