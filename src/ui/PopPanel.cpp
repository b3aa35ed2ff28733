/*
 * Turns the animator's current state and blend into one openness value, from which LateUpdate sets
 * the panel's visibility and scale each frame. Define has to have given the animator its states
 * and transitions.
 */
#include "ui/PopPanel.h"

#include "platform/animation/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UIRect.h"

void PopPanel::Define(Animator& animator) {
    animator.AddState(Animator::kBaseLayer, {.name = kHidden});
    animator.AddState(Animator::kBaseLayer, {.name = kShown});
    animator.AddTransition(Animator::kBaseLayer,
                           {.to = kShown, .duration = kPopSeconds, .conditions = {{.parameter = "Open"}}});
    animator.AddTransition(Animator::kBaseLayer,
                           {.to = kHidden, .duration = kPopSeconds, .conditions = {{.parameter = "Hide"}}});
}

float PopPanel::openness() const {
    if (anims == nullptr)
        return 0.0f;
    const bool shown = anims->GetCurrentStateInfo(Animator::kBaseLayer).name == kShown;
    const float blend = anims->GetBlendProgress(Animator::kBaseLayer);
    // The blend counts towards the current state, so Hidden at a blend of 0.25 is still 0.75 open.
    return shown ? blend : 1.0f - blend;
}

void PopPanel::LateUpdate() {
    if (panel == nullptr)
        return;
    const float open = openness();
    panel->gameObject->SetActive(open > 0.0f);
    // Ease out: most of the growth comes at the start.
    const float eased = 1.0f - (1.0f - open) * (1.0f - open);
    // Half open eases to 0.75, a scale of 0.6 + 0.4 * 0.75 = 0.9.
    panel->scale = glm::vec2(kSmallest + (1.0f - kSmallest) * eased);
}
