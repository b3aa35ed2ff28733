#include "platform/physics/PhysicsTriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

bool IsTrigger(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

const btConvexShape* ConvexShape(const btCollisionObjectWrapper* wrapper) {
    return static_cast<const btConvexShape*>(wrapper->getCollisionShape());
}

}  // namespace

PhysicsTriggerOverlap::PhysicsTriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                                             const btCollisionObjectWrapper* a,
                                             const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b),
      manifold_(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())) {}

PhysicsTriggerOverlap::~PhysicsTriggerOverlap() {
    m_dispatcher->releaseManifold(manifold_);
}

bool PhysicsTriggerOverlap::Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return (IsTrigger(a) || IsTrigger(b)) && a->getCollisionShape()->isConvex() &&
           b->getCollisionShape()->isConvex();
}

// GJK on the shapes' cores (without their margins) says whether the cores intersect or how far apart they
// are; the shapes overlap when the cores do or lie closer than the two margins together.
void PhysicsTriggerOverlap::processCollision(const btCollisionObjectWrapper* a,
                                             const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                             btManifoldResult* resultOut) {
    resultOut->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const btConvexShape* shapeA = ConvexShape(a);
    const btConvexShape* shapeB = ConvexShape(b);
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    btGjkEpaSolver2::sResults gap;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    const bool apart = btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, guess, gap);
    const btScalar margins = shapeA->getMargin() + shapeB->getMargin();
    if (apart && gap.distance > margins)
        return;
    if (apart) {
        // The touching point on B's surface, and B's outward normal toward A.
        const btVector3 normalOnB = (gap.witnesses[0] - gap.witnesses[1]).safeNormalize();
        const btVector3 pointOnB = gap.witnesses[1] + normalOnB * shapeB->getMargin();
        resultOut->addContactPoint(normalOnB, pointOnB, gap.distance - margins);
    } else {
        resultOut->addContactPoint(btVector3(0, 1, 0), poseB.getOrigin(), -margins);
    }
}

btScalar PhysicsTriggerOverlap::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                      const btDispatcherInfo&, btManifoldResult*) {
    return 1.0f;  // triggers never stop anything, so there is no impact to find
}

void PhysicsTriggerOverlap::getAllContactManifolds(btManifoldArray& manifoldArray) {
    manifoldArray.push_back(manifold_);
}
