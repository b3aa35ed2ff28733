#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/SingleInstance.h"

class AimRig;
class Animator;
class Rigidbody;

// Feeds the player's character state machine (CharacterStateMachine): a smoothed walking speed and a smoothed
// walking direction in the body's own frame (so it can strafe and walk backwards while aiming), the aiming
// layers and rigs of the weapon kind in hand, and the firing states.
class PlayerAnimsController : public Component, public SingleInstance<PlayerAnimsController> {
  public:
    static constexpr float kShootFadeTime = 0.05f;

    Animator* anims = nullptr;
    AimRig* gunAimingRig = nullptr;
    AimRig* riffleHoldRig = nullptr;
    AimRig* riffleAimingRig = nullptr;
    float wTime = 0.0f;
    Rigidbody* rBody = nullptr;         // found at start-up
    Transform* camTransform = nullptr;  // the main camera, found at start-up
    glm::vec2 walkDir{0.0f};            // x: to the body's right, y: along its facing

    // Called every frame by the shooter with its aiming progress (0 not aiming, 1 fully aimed).
    void SetAimingTime(float time);
    void PlayGunShoot();
    void PlayRiffleShoot();
    void CrossFadeAnim(const std::string& name, float transitionDuration, int layer);

    void Awake() override;
    void Start() override;
    // After the character has moved, before the animator steps.
    int ExecutionOrder() const override { return ExecutionOrders::kPlayerAnimation; }
    void LateUpdate() override;

  private:
    void UpdateLocomotion(float deltaTime);
    glm::vec2 TargetWalkDir() const;
};
