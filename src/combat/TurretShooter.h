#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class Turret;
class TurretRotator;

// Fires a raged turret: whenever its head points at the living character within the hit angle, one
// turret bullet per attack interval. Time gathers toward the next shot while the turret is raged; while
// it is not aimed, at most one interval is kept, so a head that turns onto the character fires one shot
// at once and then keeps the cadence.
class TurretShooter : public Component {
  public:
    static constexpr float kShortest = 1e-5f;  // a shorter way to the character gives no direction

    Transform* shootTransform = nullptr;  // the muzzle
    EventList<> onShoot;                  // after each shot
    bool isAimed = false;
    bool canShoot = false;
    float shootD = 0.0f;  // seconds gathered toward the next shot
    Turret* turret = nullptr;
    TurretRotator* turretRotator = nullptr;

    // One turret bullet from the muzzle toward the point on the character that turret bullets aim at;
    // turret bullets are never fevered.
    void ThrowBullet();

    void Awake() override;
    void Update() override;
    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
    void Inspect(FieldPanel& inspector) override;

  private:
    void Aim();
    void TimeShots(float deltaTime);
};
