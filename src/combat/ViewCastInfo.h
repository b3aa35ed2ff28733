#pragma once

#include <glm/vec3.hpp>

// One ray of the view cone's fan.
struct ViewCastInfo {
    bool hit = false;       // the ray met an obstacle
    glm::vec3 point{0.0f};  // the hit point, or the ray's end
    float dst = 0.0f;       // the hit distance, or the view radius
    float angle = 0.0f;     // the ray's global angle in degrees (0: world forward, 90: world right)
};
