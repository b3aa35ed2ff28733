#pragma once

#include <glm/vec3.hpp>

// The two points found on either side of an obstacle's edge between two rays; the zero vector stands
// for a point not found.
struct EdgeInfo {
    glm::vec3 pointA{0.0f};
    glm::vec3 pointB{0.0f};
};
