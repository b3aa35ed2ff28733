#pragma once

// Private to the physics layer, like PhysicsBullet.h.

#include <btBulletCollisionCommon.h>

// Base of this layer's narrow phases: each keeps the contacts of its pair in one manifold of its own.
class PhysicsManifoldAlgorithm : public btActivatingCollisionAlgorithm {
  public:
    // The manifold's bodies are `first` and `second`, in that order.
    PhysicsManifoldAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                             const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                             const btCollisionObject* first, const btCollisionObject* second)
        : btActivatingCollisionAlgorithm(info, a, b),
          manifold_(m_dispatcher->getNewManifold(first, second)) {}
    ~PhysicsManifoldAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }
    PhysicsManifoldAlgorithm(const PhysicsManifoldAlgorithm&) = delete;
    PhysicsManifoldAlgorithm& operator=(const PhysicsManifoldAlgorithm&) = delete;

    void getAllContactManifolds(btManifoldArray& manifoldArray) override {
        manifoldArray.push_back(manifold_);
    }

  protected:
    btPersistentManifold* manifold_;
};
