#pragma once

#include <glm/vec4.hpp>

#include "components/SinPhase.h"
#include "loot/MinMaxSlider.h"
#include "platform/objects/Component.h"

class SpriteRenderer;

// Pulses the colour (or only the opacity) of the sprite on its object between two ends. Switched off, it
// settles at the middle of its range.
class SinSpriteColorChanger : public Component {
  public:
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool onlyAlpha = false;
    MinMaxSlider alphaRange{0.0f, 1.0f};
    float speed = 1.0f;  // radians per second
    bool isActive = true;

    SpriteRenderer* spriteRenderer = nullptr;  // found at start-up
    SinPhase phase;
    float sinValue = 0.0f;  // 0..1

    void Start() override;
    void Update() override;
    void SetActiveScaler(bool value) { isActive = value; }
};
