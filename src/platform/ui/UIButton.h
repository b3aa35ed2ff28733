#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// A pressable part of the interface: its object's UIRect takes the press, and `onClick` fires when the
// pointer goes up again over the button it went down on. While held, the button and everything below
// it shrink to `pressedScale`. A button that is not `interactable` (or under a group that is not)
// still takes presses away from the play area but fires nothing. Locks against repeated presses are the
// game's business.
class UIButton : public Component {
  public:
    EventList<> onClick;
    bool interactable = true;
    float pressedScale = 0.93f;

    bool isPressed() const { return pressed_; }

    void OnDisable() override { pressed_ = false; }
    void Inspect(FieldPanel& inspector) override;

  private:
    friend class InterfacePointer;
    bool pressed_ = false;
};
