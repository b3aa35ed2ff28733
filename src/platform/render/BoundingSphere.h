#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

// A sphere that holds a set of points: what culling tests against the view instead of every vertex.
struct BoundingSphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;

    // Centred on the points' box; the radius reaches the farthest point. Empty input gives a point.
    static BoundingSphere Around(const std::vector<glm::vec3>& points);
    // The sphere that holds this one once it is placed by `model` (stretched by its largest scale).
    BoundingSphere Placed(const glm::mat4& model) const;
};
