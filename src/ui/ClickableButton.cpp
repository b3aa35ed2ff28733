/*
 * Takes over the UIButton's click: Start hooks up OnClickFunc, which runs the listeners, gives
 * sound and haptics, then starts a coroutine that holds the shared lock for the delay.
 */
#include "ui/ClickableButton.h"

#include "core/SettingsController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

namespace {

// The vibration switch of the settings covers the presses' haptic taps too.
bool VibrationAllowed() {
    return SettingsController::instance == nullptr || SettingsController::instance->isVibroEnabled;
}

}  // namespace

void ClickableButton::Start() {
    butt = GetComponent<UIButton>();
    clickSource = GetComponent<AudioSource>();
    if (butt == nullptr)
        return;
    butt->onClick.RemoveAllListeners();
    butt->onClick.AddListener([this] { OnClickFunc(); });
}

void ClickableButton::OnClickFunc() {
    if (Input::touchCount() > 1 || pressed)
        return;
    OnClick.Invoke();
    if (sound && clickSource != nullptr)
        clickSource->PlayOneShot(AudioClips::Get("button"));
    if (haptic && VibrationAllowed())
        Haptics::Trigger(hapticType);
    // An OnClick listener may have hidden this object; the coroutine is then skipped, so the lock
    // is not taken and the delayed events do not fire.
    if (gameObject->activeInHierarchy())
        StartCoroutine(ClickCorroutine());
}

Routine ClickableButton::ClickCorroutine() {
    pressed = true;
    co_await WaitForSecondsRealtime(delay);
    // Freed before the events, so their listeners already find the lock open.
    pressed = false;
    AfterDelay.Invoke();
    customAfterDelay.Invoke();
}
