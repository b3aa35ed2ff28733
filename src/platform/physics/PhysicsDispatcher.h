#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

#include <new>

#include "platform/physics/PhysicsTriggerOverlap.h"

// Bullet's dispatcher, except that convex pairs with a trigger get the overlap-only narrow phase.
class PhysicsDispatcher : public btCollisionDispatcher {
  public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override {
        if (queryType != BT_CONTACT_POINT_ALGORITHMS || !PhysicsTriggerOverlap::Handles(a, b))
            return btCollisionDispatcher::findAlgorithm(a, b, sharedManifold, queryType);
        btCollisionAlgorithmConstructionInfo info(this, 0);
        info.m_manifold = sharedManifold;
        void* memory = allocateCollisionAlgorithm(sizeof(PhysicsTriggerOverlap));
        return new (memory) PhysicsTriggerOverlap(info, a, b);
    }
};
