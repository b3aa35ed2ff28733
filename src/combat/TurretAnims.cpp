/*
 * Builds the shot state of an animator and starts it for each shot. AddShotState has to have
 * prepared the animator, since OnBeginAtack fades to that state by name.
 */
#include "combat/TurretAnims.h"

#include "combat/Turret.h"
#include "combat/TurretSettings.h"
#include "components/CharacterStateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"

void TurretAnims::AddShotState(Animator& anims) {
    Animator::State shot;
    shot.name = kShotState;
    shot.length = 0.3f;
    shot.loop = false;
    // The length is scaled by the attack speed parameter: at speed 2 the 0.3 seconds take 0.15.
    shot.speedParameter = kAttackSpeed;
    anims.AddState(Animator::kBaseLayer, shot);
    Animator::Transition back;
    back.from = kShotState;
    back.to = CharacterStateMachine::kLocomotionState;
    back.duration = 0.1f;
    back.exitTime = 1.0f;
    anims.AddTransition(Animator::kBaseLayer, back);
}

void TurretAnims::Awake() {
    anims = gameObject->GetComponentInChildren<Animator>();
    turret = GetComponent<Turret>();
}

void TurretAnims::OnBeginAtack() {
    const float attackSpeed = turret->turretSettings->attackSpeed;
    anims->SetFloat(kAttackSpeed, attackSpeed);
    // The fade shrinks with the shot, 0.05 seconds at speed 2, so it keeps its share of the
    // animation. The attack speed must be above zero.
    CrossFadeAnimation(kShotState, 0.1f / attackSpeed, Animator::kBaseLayer, 0.0f);
}

void TurretAnims::CrossFadeAnimation(std::string_view name, float transitionDuration, int layer,
                                     float timeOffset) {
    anims->CrossFadeInFixedTime(name, transitionDuration, layer, timeOffset);
}
