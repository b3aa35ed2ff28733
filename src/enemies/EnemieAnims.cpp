#include "enemies/EnemieAnims.h"

#include "platform/animation/Animator.h"

namespace {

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

void EnemieAnims::OnDisable() {
    lastState = Enemie::EnemieTransitionState::Idle;
}

void EnemieAnims::UpdateTransitionAnims() {
    for (auto state : {Enemie::EnemieTransitionState::Idle, Enemie::EnemieTransitionState::Walking,
                       Enemie::EnemieTransitionState::Running})
        anims->SetBool(TransitionParameter(state), false);
    anims->SetBool(TransitionParameter(enemie->enemieTransitionState), true);
}

void EnemieAnims::OnBeginAtack() {
    const float attackSpeed = enemie->enemieData.attackSpeed;
    anims->SetFloat(kAttackSpeedParameter, attackSpeed);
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
