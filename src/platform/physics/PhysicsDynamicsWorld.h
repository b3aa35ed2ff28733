#pragma once

// Private to the physics layer, like PhysicsBullet.h (which includes it).

#include <btBulletDynamicsCommon.h>

// Bullet's world, with colliders that are not bodies (static ones and triggers, thousands of them) kept
// out of its object list. Bullet walks that list at every step (the islands, the kinematic bodies' state,
// the bounds), and only bodies need that: a static collider moves only when the sync moves it, which
// refreshes its bounds then. Such a collider joins the broadphase alone (`addStaticObject`), where pairs
// and queries find it as before.
class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addStaticObject(btCollisionObject& object, int filterGroup, int filterMask) {
        btVector3 low, high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        object.setBroadphaseHandle(
            getBroadphase()->createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                         filterGroup, filterMask, m_dispatcher1));
    }

    void removeStaticObject(btCollisionObject& object) {
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        if (!proxy)
            return;
        getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher1);
        getBroadphase()->destroyProxy(proxy, m_dispatcher1);
        object.setBroadphaseHandle(nullptr);
    }

    // Refreshes the bounds of moving bodies only.
    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive())
                updateSingleAabb(body);
        }
    }
};
