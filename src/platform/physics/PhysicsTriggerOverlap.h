#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

#include <vector>

#include "platform/physics/PhysicsTriggerTouch.h"

// The narrow phase of a pair where one side is a trigger and both are convex shapes or compounds of
// them (a body's parts, an offset collider); a mesh trigger's triangles come here one by one from
// Bullet's mesh algorithm. A trigger only needs to know whether the two overlap, so this tests each pair
// of convex parts for overlap (PhysicsShapeOverlap) and adds the overlapping ones to the step's touches,
// the only record of trigger contacts. It keeps no manifold and leaves out what Bullet's own algorithms
// work out for every such pair: a penetration depth by EPA, contact points and, for compounds, a child
// algorithm and manifold per part.
class PhysicsTriggerOverlap : public btActivatingCollisionAlgorithm {
  public:
    PhysicsTriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                          const btCollisionObjectWrapper* b, std::vector<PhysicsTriggerTouch>& touches);

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b,
                                   const btDispatcherInfo& dispatchInfo,
                                   btManifoldResult* resultOut) override;
    void getAllContactManifolds(btManifoldArray&) override {}

    // Whether this algorithm takes the pair: a trigger on either side, both sides convex or compounds of
    // convex shapes.
    static bool Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

  private:
    std::vector<PhysicsTriggerTouch>& touches_;
};
