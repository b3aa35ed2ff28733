#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

// Sways its object about where it stood at start-up: every frame the local position is the start
// position plus `amplitude` times the sine of a phase that advances by `speed` radians per second.
class SinMovement : public Component {
  public:
    float speed = 1.0f;
    glm::vec3 amplitude{0.0f};
    glm::vec3 startPos{0.0f};  // local position at start-up
    float time = 0.0f;         // the phase, kept within one turn
    float sinValue = 0.0f;

    void Start() override;
    void Update() override;
};
