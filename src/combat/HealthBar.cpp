/*
 * Shows a health fraction as two fills and shrinks the bar away when told to. SetNewHealth moves
 * the current fill and restarts the wait that Update counts before it lets the trailing fill
 * follow. Hide runs a coroutine, which a further SetNewHealth cancels.
 */
#include "combat/HealthBar.h"

#include <cmath>
#include <glm/vec3.hpp>

#include "platform/math/MathUtil.h"
#include "platform/render/FloatingBar.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"

void HealthBar::SetNewHealth(float hpNormilized) {
    lastFillUpdateTimer = 0.0f;
    lastFill = currFill;
    // A drop from 1.0 to 0.7 stores 0.3, the distance Update spreads over lastFillNormalizeTime.
    lastFillDiff = currFill - hpNormilized;
    currFill = hpNormilized;
    floatingBar->secondFillAmount = lastFill;
    floatingBar->fillAmount = currFill;
    bodyObj->SetActive(true);
    // A change during the hide must stop the coroutine, or it would go on shrinking the bar and
    // switch bodyObj off.
    if (isHiding) {
        isHiding = false;
        transform().SetLocalScale(glm::vec3(1.0f));
        StopAllCoroutines();
    }
}

void HealthBar::ResetBar() {
    lastFill = currFill = 1.0f;
    lastFillDiff = 0.0f;
    floatingBar->secondFillAmount = 1.0f;
    bodyObj->SetActive(false);
}

void HealthBar::Hide() {
    isHiding = true;
    StartCoroutine(HideRoutine());
}

Routine HealthBar::HideRoutine() {
    float elapsed = 0.0f;
    while (elapsed < hideTime) {
        elapsed += Time::deltaTime();
        transform().SetLocalScale(glm::vec3(hideCurve.Evaluate(elapsed / hideTime)));
        co_await NextFrame();
    }
    // isHiding stays true past this point, so the next SetNewHealth still restores the scale
    // shrunk here.
    bodyObj->SetActive(false);
}

void HealthBar::Update() {
    lastFillUpdateTimer += Time::deltaTime();
    if (lastFillUpdateTimer < lastFillNormilizeWaitTime || lastFill == currFill)
        return;
    // The step's size comes from the last change either way: after a rise (regeneration) the trailing
    // fill, which lies below the current one, closes up to it instead of running off.
    const float step = std::abs(lastFillDiff) * Time::deltaTime() / lastFillNormalizeTime;
    lastFill = MathUtil::MoveTowards(lastFill, currFill, step);
    floatingBar->secondFillAmount = lastFill;
}

void HealthBar::Inspect(FieldPanel& inspector) {
    inspector.Float("current fill", currFill);
    inspector.Float("trailing fill", lastFill);
    inspector.Bool("hiding", isHiding);
}
