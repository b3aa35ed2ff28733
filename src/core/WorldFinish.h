#pragma once

#include <cstdint>

#include "platform/objects/Component.h"

// A world's finish: when the character reaches it, the finish sequence `finishActionID` starts
// (0: the character sinks into the ground, 1: a short pause).
class WorldFinish : public Component {
  public:
    int32_t finishActionID = 0;

    // For the finish trigger's event list.
    void Finish();
};
