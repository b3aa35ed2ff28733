#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

// The narrow phase of a pair where one side is a trigger and both shapes are convex. A trigger only
// needs to know whether the two overlap, so this runs GJK's overlap test and leaves out the penetration
// depth that Bullet's convex algorithm works out by EPA for every overlapping pair: a body standing
// inside a trigger cost an EPA run every step. The manifold holds one point while the shapes overlap and
// none otherwise.
class PhysicsTriggerOverlap : public btActivatingCollisionAlgorithm {
  public:
    PhysicsTriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                          const btCollisionObjectWrapper* b);
    ~PhysicsTriggerOverlap() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b,
                                   const btDispatcherInfo& dispatchInfo,
                                   btManifoldResult* resultOut) override;
    void getAllContactManifolds(btManifoldArray& manifoldArray) override;

    // Whether this algorithm takes the pair: a trigger on either side, both shapes convex.
    static bool Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

  private:
    btPersistentManifold* manifold_ = nullptr;
};
