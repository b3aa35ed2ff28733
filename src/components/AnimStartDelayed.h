#pragma once

#include "platform/objects/Component.h"

// Starts the animation on its object part-way through, so that copies of one animated object do not
// move in step.
class AnimStartDelayed : public Component {
  public:
    float time = 0.0f;  // normalised time of the base layer's current state, 0..1

    void Start() override;
};
