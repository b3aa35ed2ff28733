#pragma once

#include <glm/vec3.hpp>

#include "platform/math/BezierPath.h"
#include "platform/objects/Component.h"

// Carries its object along a Bezier path over `time` seconds, optionally turned along the way it goes.
// Content starts it through an event list (BeginMovement).
class MoveByBazier : public Component {
  public:
    float time = 1.0f;
    BezierPath bezierCurve;
    bool lookAtDirection = false;
    glm::vec3 lookDir{0.0f, 1.0f, 0.0f};  // the up direction used when turning

    // Starts the trip again from the path's start, ending any trip under way.
    void BeginMovement();

  private:
    Routine Move();
};
