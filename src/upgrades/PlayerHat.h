#pragma once

#include <cstdint>

#include "platform/objects/Component.h"

// A hat on the character's head: the hat of the skin `hatID`, shown while that skin is worn.
class PlayerHat : public Component {
  public:
    int32_t hatID = 0;

    void SetActive(bool value);
};
