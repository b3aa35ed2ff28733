#include "ui/ClickableButton.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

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
    if (haptic)
        Haptics::Trigger(hapticType);
    if (gameObject->activeInHierarchy())
        StartCoroutine(ClickCorroutine());
}

Routine ClickableButton::ClickCorroutine() {
    pressed = true;
    co_await WaitForSecondsRealtime(delay);
    pressed = false;
    AfterDelay.Invoke();
    customAfterDelay.Invoke();
}
