#pragma once

#include "platform/objects/Component.h"

// A marker that leads the player to a spot; screen-edge indicators point at its position.
class HelpArrow : public Component {
  public:
    void SetActive(bool value);
};
