#pragma once

#include "platform/objects/Component.h"

// A procedural aim rig: how strongly (0 to 1) its constraints bend a character's limbs toward an aim
// pose. The pose code of the character reads the weight; game code only sets it.
class AimRig : public Component {
  public:
    float weight = 1.0f;
};
