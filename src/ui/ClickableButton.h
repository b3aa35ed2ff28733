#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/services/Haptics.h"

class AudioSource;
class UIButton;

// Wraps an interface button so that one press fires once: `OnClick` at once (with a click sound and a
// haptic pulse), then `AfterDelay` and `customAfterDelay` once `delay` seconds of real time have passed.
// One lock shared by every clickable button turns away further presses until then, and presses with
// two fingers down are ignored, so quick or simultaneous taps cannot fire two actions. The haptic pulse
// keeps quiet while the settings' vibration switch is off.
class ClickableButton : public Component {
  public:
    EventList<> OnClick;
    float delay = 0.01f;  // seconds of real time
    EventList<> AfterDelay;
    EventList<> customAfterDelay;
    bool sound = true;
    bool haptic = false;
    Haptics::HapticTypes hapticType = Haptics::HapticTypes::Selection;
    UIButton* butt = nullptr;            // the button on the same object, taken at start-up
    AudioSource* clickSource = nullptr;  // the source on the same object, taken at start-up

    static inline bool pressed = false;  // the lock all clickable buttons share

    void Start() override;
    void OnEnable() override { pressed = false; }
    void OnDisable() override { pressed = false; }

    void OnClickFunc();

  private:
    Routine ClickCorroutine();
};
