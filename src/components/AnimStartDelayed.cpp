/*
 * Replays the base layer's current state from `time`, once, at start-up; without an animator or a
 * named state nothing changes.
 */
#include "components/AnimStartDelayed.h"

#include "platform/animation/Animator.h"

void AnimStartDelayed::Start() {
    Animator* animator = GetComponent<Animator>();
    if (animator == nullptr)
        return;
    const Animator::StateInfo current = animator->GetCurrentStateInfo(Animator::kBaseLayer);
    if (!current.name.empty())
        animator->Play(current.name, Animator::kBaseLayer, time);
}
