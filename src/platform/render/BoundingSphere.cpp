/*
 * Fits a sphere to points in two passes, first their box and then the farthest distance from its
 * centre, and carries a sphere through a model matrix. Lengths are compared squared, so each
 * method takes one square root at the end.
 */
#include "platform/render/BoundingSphere.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

BoundingSphere BoundingSphere::Around(const std::vector<glm::vec3>& points) {
    if (points.empty())
        return {};
    glm::vec3 low = points.front();
    glm::vec3 high = points.front();
    for (const glm::vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    BoundingSphere sphere{(low + high) * 0.5f, 0.0f};
    float farthest2 = 0.0f;
    for (const glm::vec3& point : points) {
        const glm::vec3 offset = point - sphere.center;
        farthest2 = std::max(farthest2, glm::dot(offset, offset));
    }
    sphere.radius = std::sqrt(farthest2);
    return sphere;
}

BoundingSphere BoundingSphere::Placed(const glm::mat4& model) const {
    // The first three columns are the images of the unit axes, so their lengths are the scales: 1,
    // 2 and 3 give 9 here and triple the radius.
    const float largestScale2 = std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(center, 1.0f)), radius * std::sqrt(largestScale2)};
}
