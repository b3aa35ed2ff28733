/*
 * Handles a floor spot's visits and completion, forwarding each to its event list and animation
 * trigger. A hidden area ignores entering and leaving, and its collider is off.
 */
#include "world/ActionArea.h"

#include "platform/animation/Animator.h"

void ActionArea::OnEnable() {
    SetFillerActive(false);
    SetHidden(false);
}

void ActionArea::SetHidden(bool value) {
    isHidden = value;
    // The filler goes off in both directions, so a reshown area waits for a fresh OnEnter.
    SetFillerActive(false);
    if (colliderObj)
        colliderObj->SetActive(!value);
}

void ActionArea::OnEnter() {
    if (isHidden)
        return;
    SetFillerActive(useFiller);
    onEnter.Invoke();
    SetAnimTrigger(kEnterTrigger);
}

void ActionArea::OnExit() {
    if (isHidden)
        return;
    SetFillerActive(false);
    onExit.Invoke();
    SetAnimTrigger(kExitTrigger);
}

void ActionArea::OnFillComplete() {
    onFillComplete.Invoke();
    // Hiding the area takes precedence over hiding just the filler. Once hidden, a later OnExit is
    // ignored and onExit stays silent.
    if (hideOnComplete) {
        SetHidden(true);
        SetAnimTrigger(kHideTrigger);
    } else if (hideFillOnComplete) {
        SetFillerActive(false);
    }
}

void ActionArea::SetFillerActive(bool active) {
    if (fillerObj)
        fillerObj->SetActive(active);
}

void ActionArea::SetAnimTrigger(const char* trigger) {
    if (anims)
        anims->SetTrigger(trigger);
}
