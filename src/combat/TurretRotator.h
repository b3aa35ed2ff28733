#pragma once

#include "platform/objects/Component.h"

class Turret;

// Turns a raged turret's head toward the character about the vertical, by a spherical blend of
// `rotSpeed` per second.
class TurretRotator : public Component {
  public:
    float rotSpeed = 4.0f;
    Transform* rotateTransform = nullptr;  // the head
    Turret* turret = nullptr;

    void UpdateRotationToPlayer();

    void Awake() override;
    void Update() override { UpdateRotationToPlayer(); }
    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
};
