/*
 * Mirrors the enemy's movement state into animator parameters and plays or stops the attack when
 * Enemie raises its notifications. Movement is polled: LateUpdate compares the state with
 * lastState and writes only on a change, while Enemie::OnEndSpawn forces a write. Attacks arrive
 * through the subscriptions made in Awake.
 */
#include "enemies/EnemieAnims.h"

#include "components/CharacterStateMachine.h"
#include "platform/animation/Animator.h"

namespace {

// Idle leaves the switch for the shared return, so a value outside the enumeration also gives
// "Idle".
const char* TransitionParameter(Enemie::EnemieTransitionState state) {
    switch (state) {
        case Enemie::EnemieTransitionState::Walking:
            return "Walking";
        case Enemie::EnemieTransitionState::Running:
            return "Running";
        case Enemie::EnemieTransitionState::Idle:
            break;
    }
    return "Idle";
}

// The pace of the shared body's walk cycle: none standing, half a stride walking, full strides running.
float WalkPace(Enemie::EnemieTransitionState state) {
    switch (state) {
        case Enemie::EnemieTransitionState::Walking:
            return 1.0f;
        case Enemie::EnemieTransitionState::Running:
            return 2.0f;
        case Enemie::EnemieTransitionState::Idle:
            break;
    }
    return 0.0f;
}

}  // namespace

void EnemieAnims::Awake() {
    enemie = GetComponent<Enemie>();
    if (!anims)
        anims = gameObject->GetComponentInChildren<Animator>(true);
    enemie->onBeginAtack.Subscribe([this] { OnBeginAtack(); });
    enemie->onStartGetHit.Subscribe([this] { StopAttackAnim(); });
}

void EnemieAnims::LateUpdate() {
    if (enemie->enemieTransitionState == lastState)
        return;
    lastState = enemie->enemieTransitionState;
    UpdateTransitionAnims();
}

// A reused enemy starts again from Idle. If it is already moving when enabled, the next LateUpdate
// sees a difference and writes the parameters.
void EnemieAnims::OnDisable() {
    lastState = Enemie::EnemieTransitionState::Idle;
}

void EnemieAnims::UpdateTransitionAnims() {
    // All three bools are cleared before one is set, so no earlier movement state stays on beside
    // the new one.
    for (auto state : {Enemie::EnemieTransitionState::Idle, Enemie::EnemieTransitionState::Walking,
                       Enemie::EnemieTransitionState::Running})
        anims->SetBool(TransitionParameter(state), false);
    anims->SetBool(TransitionParameter(enemie->enemieTransitionState), true);
    anims->SetFloat(CharacterStateMachine::kWalkTime, WalkPace(enemie->enemieTransitionState));
}

void EnemieAnims::OnBeginAtack() {
    const float attackSpeed = enemie->enemieData.attackSpeed;
    anims->SetFloat(kAttackSpeedParameter, attackSpeed);
    // The fade shrinks with the attack: 0.1 s at attack speed 1, 0.05 s at speed 2. The speed is a
    // divisor, so it must be above zero.
    CrossFadeAnimation(kAttackState, kAttackFadeSeconds / attackSpeed, kAttackLayer, 0.0f);
}

void EnemieAnims::StopAttackAnim() {
    anims->SetTrigger(kStopAttackTrigger);
}

void EnemieAnims::TriggerAnimation(const std::string& key) {
    anims->SetTrigger(key);
}

void EnemieAnims::CrossFadeAnimation(const std::string& name, float transitionDuration, int layer,
                                     float timeOffset) {
    anims->CrossFadeInFixedTime(name, transitionDuration, layer, timeOffset);
}
