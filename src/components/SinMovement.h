#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

// Bobs its object about its start-up place: local position = start + amplitude x sin(phase).
class SinMovement : public Component {
  public:
    float speed = 1.0f;  // radians per second
    glm::vec3 amplitude{0.0f};

    glm::vec3 startPos{0.0f};
    float time = 0.0f;
    float sinValue = 0.0f;

    void Start() override;
    void Update() override;
};
