#pragma once

#include <functional>

#include "combat/FeverLinks.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class DetectRadar;
class EnemyHitable;
class PlayerAnimsController;

// Aims and fires for the character: every frame it keeps its target while the radar lists it, or picks
// the nearest listed one, raises the aiming progress, moves the hand's aiming point onto the target, and
// fires the weapon in hand at its level's interval while the body faces the target closely enough.
class PlayerShooter : public Component, public SingleInstance<PlayerShooter> {
  public:
    // The body faces the target when the angle to it is at most this, in degrees.
    static constexpr float kAimedAngle = 35.0f;

    float aimingTime = 4.0f;  // aiming progress per second
    DetectRadar* playerEnemiesRadar = nullptr;
    Transform* handAimingTransform = nullptr;
    float handAimingSpeed = 3.0f;  // units per second the aiming point rises or falls
    bool hasTarget = false;
    bool isAimed = false;
    bool canShoot = false;
    float shootD = 0.0f;  // fire time gathered since the last shot
    GameObject* detectedTransform = nullptr;
    Transform* shootTarget = nullptr;
    EnemyHitable* enemyHitable = nullptr;
    float aimingT = 0.0f;
    PlayerAnimsController* playerAnimsController = nullptr;
    FeverLinks fever;
    // Whether the player is dead (the player's health); unset reads as alive.
    std::function<bool()> playerIsDead;

    void Awake() override;
    void Start() override;
    int ExecutionOrder() const override { return ExecutionOrders::kShooter; }
    void Update() override;

    void Shoot();

  private:
    void UpdateTarget();
    void FindClosestTarget();
    void UpdateAiming();
    void UpdateAimingAnim();
    void UpdateCanShoot();
    void UpdateShoot();
    void MoveHandAimingPoint();
    bool IsPlayerDead() const { return playerIsDead && playerIsDead(); }
    float ShootDelay() const;
    // The angle between the body's facing and the flat direction to the target, in degrees.
    float AngleToTarget() const;
};
