#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletCollisionCommon.h>

#include <new>

#include "platform/physics/PhysicsCapsuleBoxContact.h"
#include "platform/physics/PhysicsTriggerOverlap.h"

// Bullet's dispatcher, except that convex pairs with a trigger get the overlap-only narrow phase and solid
// capsules against boxes the exact one.
class PhysicsDispatcher : public btCollisionDispatcher {
  public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override {
        if (queryType != BT_CONTACT_POINT_ALGORITHMS)
            return btCollisionDispatcher::findAlgorithm(a, b, sharedManifold, queryType);
        btCollisionAlgorithmConstructionInfo info(this, 0);
        info.m_manifold = sharedManifold;
        if (PhysicsTriggerOverlap::Handles(a, b))
            return new (allocateCollisionAlgorithm(sizeof(PhysicsTriggerOverlap)))
                PhysicsTriggerOverlap(info, a, b);
        if (PhysicsCapsuleBoxContact::Handles(a, b)) {
            return new (allocateCollisionAlgorithm(sizeof(PhysicsCapsuleBoxContact)))
                PhysicsCapsuleBoxContact(info, a, b, &depthSolver_);
        }
        return btCollisionDispatcher::findAlgorithm(a, b, sharedManifold, queryType);
    }

  private:
    btGjkEpaPenetrationDepthSolver depthSolver_;
};
