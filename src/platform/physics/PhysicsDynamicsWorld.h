#pragma once

// Private to the physics layer, like PhysicsBullet.h (which includes it).

#include <btBulletDynamicsCommon.h>

// Bullet's world, except that a step refreshes the bounds of moving bodies only. Colliders that are not
// bodies (static ones and triggers, thousands of them) move only when the sync moves them, and the sync
// refreshes their bounds then, so a step need not look at them.
class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive())
                updateSingleAabb(body);
        }
    }
};
