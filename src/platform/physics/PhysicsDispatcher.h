#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

#include <new>
#include <vector>

#include "platform/physics/PhysicsTriggerOverlap.h"
#include "platform/physics/PhysicsTriggerTouch.h"

// Bullet's dispatcher, except that trigger pairs of convex shapes (or compounds of them, or a mesh
// trigger's triangles) get the overlap-only narrow phase, which writes what it finds to the touches below
// instead of manifolds.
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
        return new (memory) PhysicsTriggerOverlap(info, a, b, triggerTouches_);
    }

    // The trigger pairs the overlap-only narrow phase found overlapping since the last clear.
    const std::vector<PhysicsTriggerTouch>& triggerTouches() const { return triggerTouches_; }
    void ClearTriggerTouches() { triggerTouches_.clear(); }

  private:
    std::vector<PhysicsTriggerTouch> triggerTouches_;
};
