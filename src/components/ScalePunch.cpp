/*
 * Punch starts a coroutine that asks FactorAt for the size factor each frame and writes it through
 * ApplyFactor. The resting scales recorded in Awake are the base of every write, so Awake must
 * have run before the first punch.
 */
#include "components/ScalePunch.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/UIRect.h"

void ScalePunch::Awake() {
    rect_ = GetComponent<UIRect>();
    restingScale_ = transform().localScale();
    if (rect_)
        restingRectScale_ = rect_->scale;
}

void ScalePunch::OnDisable() {
    ApplyFactor(1.0f);
}

void ScalePunch::Punch(float strength) {
    // Dropping a running punch midway leaves no residue, because factors multiply the resting
    // scale and not the current one.
    StopAllCoroutines();
    StartCoroutine(PunchRoutine(strength));
}

// A fast rise over the first fifth, then a soft settle: the swell reads as a beat, not a wobble.
float ScalePunch::FactorAt(float seconds, float strength) const {
    // Also keeps the division below away from a zero duration.
    if (duration <= 0.0f)
        return 1.0f;
    const float t = MathUtil::Clamp01(seconds / duration);
    constexpr float kPeakAt = 0.2f;
    // At the default 0.22 s and a strength of 0.1, the factor peaks at 1.1 after 0.044 s, is 1.05
    // at 0.132 s and returns to 1 at 0.22 s. Both branches give 1 at the peak, so there is no
    // jump.
    const float swell = t < kPeakAt
                            ? std::sin(t / kPeakAt * glm::half_pi<float>())
                            : 0.5f + 0.5f * std::cos((t - kPeakAt) / (1.0f - kPeakAt) * glm::pi<float>());
    return 1.0f + strength * swell;
}

Routine ScalePunch::PunchRoutine(float strength) {
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::unscaledDeltaTime()) {
        ApplyFactor(FactorAt(elapsed, strength));
        co_await NextFrame();
    }
    // The loop ends before sampling the full duration, so the exact resting size is written here.
    ApplyFactor(1.0f);
}

void ScalePunch::ApplyFactor(float factor) {
    if (rect_)
        rect_->scale = restingRectScale_ * factor;
    else
        transform().SetLocalScale(restingScale_ * factor);
}
