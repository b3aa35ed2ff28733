/*
 * Measures how far a point lies from the edge of a shape, as a number that is negative inside, and
 * turns points about a centre. The functions keep no state, so shapes combine by arithmetic on
 * their results: the smaller of two distances gives the union, and subtracting a width grows the
 * shape, as the gun icons do for their outline. To place a shape, shift the point before measuring
 * it.
 */
#include "platform/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace SpriteShapes {

float Circle(glm::vec2 p, float radius) {
    return glm::length(p) - radius;
}

// The half size includes the rounding. With half size (1, 1) and radius 0.25, the point (2, 0)
// gives q = (1.25, -0.75), and so 1.25 + 0 - 0.25 = 1.
float RoundBox(glm::vec2 p, glm::vec2 halfSize, float radius) {
    const glm::vec2 q = glm::abs(p) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Star(glm::vec2 p, float radius, float inner) {
    const glm::vec2 k1(0.809016994f, -0.587785252f);
    const glm::vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    // These two mirror folds and the abs after them bring every point beside one tip, so a single
    // edge stands for all ten.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    const glm::vec2 ba = inner * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

float Heart(glm::vec2 p) {
    p.x = std::abs(p.x);
    auto lengthSquared = [](glm::vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1.0f)
        return std::sqrt(lengthSquared(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    // Below the lobe's circle the nearest edge is either the notch at (0, 1) or the diagonal x = y
    // that runs down to the tip at the origin.
    const float toTop = lengthSquared(p - glm::vec2(0.0f, 1.0f));
    const float toMiddle = lengthSquared(p - 0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(toTop, toMiddle)) * (p.x - p.y < 0.0f ? -1.0f : 1.0f);
}

namespace {

// Twice the polygon's signed area: positive when its corners run anticlockwise.
float WindingArea(const std::vector<glm::vec2>& corners) {
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

}  // namespace

float ConvexPolygon(glm::vec2 p, const std::vector<glm::vec2>& corners) {
    // The outward side of each edge depends on which way the corners run.
    const float side = WindingArea(corners) >= 0.0f ? 1.0f : -1.0f;
    float distance = -1e9f;
    // The edge line the point lies farthest outside decides. Neighbouring corners must differ, as
    // an edge of no length has no direction; an empty list leaves -1e9, which reads as inside.
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        const glm::vec2 edge = glm::normalize(b - a);
        const glm::vec2 outward = side * glm::vec2(edge.y, -edge.x);
        distance = std::max(distance, glm::dot(p - a, outward));
    }
    return distance;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 along = b - a;
    // The ends must differ, since this divides by the squared length. Clamping t measures from an
    // end point beyond either end, which rounds the stroke there.
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(p - a - along * t) - radius;
}

glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float degrees) {
    const float angle = glm::radians(degrees);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 d = p - centre;
    // With 90 degrees about the origin, (1, 0) becomes (0, -1).
    return centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

}  // namespace SpriteShapes
