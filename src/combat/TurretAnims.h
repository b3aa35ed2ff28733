#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class Animator;
class Turret;

// Plays a turret's shot on its animator, at the turret's attack speed.
class TurretAnims : public Component {
  public:
    static constexpr const char* kShotState = "TurretShot";
    static constexpr const char* kAttackSpeed = "AttackSpeed";

    Animator* anims = nullptr;  // found below the turret at start-up
    Turret* turret = nullptr;

    // Adds the shot to a character's animator: played once on the base layer at the "AttackSpeed" pace,
    // then back to standing.
    static void AddShotState(Animator& anims);
    // The shot, bound to the shooter's onShoot.
    void OnBeginAtack();
    void CrossFadeAnimation(std::string_view name, float transitionDuration, int layer, float timeOffset);

    void Awake() override;
};
