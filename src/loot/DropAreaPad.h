#pragma once

#include <glm/vec4.hpp>

#include "platform/objects/Component.h"

class MeshRenderer;
class ScalePunch;

// What the player sees of a drop area on the floor: a pad that swells a little with each payment, a
// fill that grows across it from the near edge as the requirements are paid, and a brighter face while
// the character stands on it.
class DropAreaPad : public Component {
  public:
    static constexpr float kPulseStrength = 0.08f;

    ScalePunch* punch = nullptr;
    MeshRenderer* face = nullptr;
    MeshRenderer* fill = nullptr;
    glm::vec4 faceColour{1.0f};
    glm::vec4 enteredFaceColour{1.0f};

    void Pulse();
    // 0: nothing paid, 1: every requirement paid.
    void SetProgress(float fraction);
    void SetEntered(bool entered);
};
