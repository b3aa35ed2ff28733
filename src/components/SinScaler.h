#pragma once

#include <glm/vec3.hpp>

#include "components/SinPhase.h"
#include "platform/objects/Component.h"

// Pulses its object's scale: local scale = start + (target - start) x sin(phase), so the pulse swings
// below `startScale` as well as up to `targetScale`. Switched off, it settles back at `startScale`.
class SinScaler : public Component {
  public:
    glm::vec3 startScale{1.0f};
    glm::vec3 targetScale{1.0f};
    float speed = 1.0f;  // radians per second
    bool isActive = true;

    SinPhase phase;
    float sinValue = 0.0f;

    void Update() override;
    void SetActiveScaler(bool value) { isActive = value; }
};
