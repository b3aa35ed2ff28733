#pragma once

#include <string>

#include "enemies/Enemie.h"
#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

class Animator;

// Turns an enemy's state into its animation: the bools "Idle", "Walking" and "Running" (and the walk
// pace of the shared body) follow the movement state, a begun attack cross-fades into "Attack" at the attack
// speed, a hit stops it.
class EnemieAnims : public Component {
  public:
    static constexpr int kAttackLayer = 1;
    static constexpr const char* kAttackState = "Attack";
    static constexpr const char* kAttackSpeedParameter = "AttackSpeed";
    static constexpr const char* kStopAttackTrigger = "StopAttack";
    static constexpr float kAttackFadeSeconds = 0.1f;  // at attack speed 1

    Enemie* enemie = nullptr;
    Animator* anims = nullptr;  // the first animator on the object or below it when not set
    Enemie::EnemieTransitionState lastState = Enemie::EnemieTransitionState::Idle;

    void UpdateTransitionAnims();
    void OnBeginAtack();
    void StopAttackAnim();
    void TriggerAnimation(const std::string& key);
    void CrossFadeAnimation(const std::string& name, float transitionDuration, int layer, float timeOffset);

    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
};
