#pragma once

#include <glm/vec3.hpp>

#include "platform/math/AnimationCurve.h"

// One camera framing: each room has one, and the follow camera keeps one for the start.
struct FollowCameraSettings {
    glm::vec3 angle{50.0f, 0.0f, 0.0f};         // viewing direction, Euler degrees
    float distance = 14.0f;                     // from the followed point to the camera
    glm::vec3 targetTrackedObjectOffset{0.0f};  // aim point relative to the character
    float changeTime = 1.0f;                    // seconds a blend into this framing takes
    AnimationCurve changeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  // easing over 0..1
};
