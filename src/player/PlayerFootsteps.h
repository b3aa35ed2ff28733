#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

// Footfalls while the character walks: one step sound every kStride units it covers across the floor,
// alternating a little in pitch like left and right feet. Standing, or being carried up and down, is
// silent.
class PlayerFootsteps : public Component {
  public:
    static constexpr float kStride = 1.3f;
    static constexpr float kPitchSpread = 0.06f;

    void Start() override;
    void Update() override;

  private:
    glm::vec3 lastPosition_{0.0f};
    float travelled_ = 0.0f;
    bool leftFoot_ = false;
};
