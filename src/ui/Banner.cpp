/*
 * Runs one line of text through a coroutine: Show writes the label and starts ShowRoutine afresh,
 * which raises the group's alpha, waits, then fades it by unscaled time.
 */
#include "ui/Banner.h"

#include "components/ScalePunch.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

namespace {
const std::string kNoText;
constexpr float kArrivalPunch = 0.35f;
}  // namespace

void Banner::Awake() {
    SetAlpha(0.0f);
}

void Banner::Show(const std::string& text) {
    if (label)
        label->text = text;
    // The earlier routine has to end first, or its fade would go on lowering the alpha under the
    // new text.
    StopAllCoroutines();
    StartCoroutine(ShowRoutine());
}

const std::string& Banner::text() const {
    return label ? label->text : kNoText;
}

Routine Banner::ShowRoutine() {
    showing_ = true;
    SetAlpha(1.0f);
    if (punch)
        punch->Punch(kArrivalPunch);
    co_await WaitForSecondsRealtime(holdSeconds);
    for (float elapsed = 0.0f; elapsed < kFadeSeconds; elapsed += Time::unscaledDeltaTime()) {
        SetAlpha(1.0f - elapsed / kFadeSeconds);
        co_await NextFrame();
    }
    // The loop ends before an alpha of exactly zero is written, so this step finishes the fade.
    SetAlpha(0.0f);
    showing_ = false;
}

void Banner::SetAlpha(float alpha) {
    if (group)
        group->alpha = alpha;
}
