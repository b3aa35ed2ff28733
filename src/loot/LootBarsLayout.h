#pragma once

#include "platform/objects/Component.h"

// Lines the shown children of its object up from the left edge in child order, `spacing` reference
// units apart, so that the bag bars form a row without gaps whichever of them are in use.
class LootBarsLayout : public Component {
  public:
    float spacing = 8.0f;

    void LateUpdate() override;
};
