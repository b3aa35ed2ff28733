#pragma once

#include "combat/Bullet.h"
#include "platform/objects/LayerMask.h"

class SphereCollider;
struct RaycastHit;

// A bullet that flies straight at its speed and, every frame, sweeps a sphere over the stretch it just
// flew (at least kCastLength): the first enemy or turret still standing is hit, the player is hit,
// anything else stops it; fallen enemies are passed by.
class SimpleBullet : public Bullet {
  public:
    // The shortest stretch swept each frame, ending at the bullet's position.
    static constexpr float kCastLength = 0.5f;

    LayerMask castLayers;
    // Its radius is the sweep's; it stays disabled, so it takes no part in physics itself.
    SphereCollider* checkSphereCollider = nullptr;

    int ExecutionOrder() const override { return ExecutionOrders::kBullets; }
    void Update() override;

  private:
    // Deals with what the sweep met; false when the bullet flies on past it.
    bool StopsAt(const RaycastHit& hit, const glm::vec3& position);
    float CastRadius() const;
};
