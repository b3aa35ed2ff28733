#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include "platform/physics/PhysicsManifoldAlgorithm.h"

// The narrow phase of a solid capsule against a solid box, the pair of a character standing on a floor or
// leaning on a wall. A capsule is a segment grown by its radius, so the nearest points of the segment and
// the box, found exactly, give the contact: Bullet's convex algorithm finds the same by GJK iterations,
// several times dearer. Only when the segment itself reaches into the box is there no such gap: that
// case goes to Bullet's algorithm (GJK and EPA) on the same manifold.
class PhysicsCapsuleBoxContact : public PhysicsManifoldAlgorithm {
  public:
    PhysicsCapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info,
                             const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                             btConvexPenetrationDepthSolver* depthSolver);

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b,
                                   const btDispatcherInfo& dispatchInfo,
                                   btManifoldResult* resultOut) override;

    // Whether this algorithm takes the pair: a capsule and a box, in either order.
    static bool Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

  private:
    btConvexConvexAlgorithm penetrating_;  // for a segment reaching into the box, on the same manifold
};
