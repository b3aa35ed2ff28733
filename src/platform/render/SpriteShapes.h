#pragma once

#include <glm/vec2.hpp>
#include <vector>

// Signed distances of the shapes pictures are painted from: negative inside, in picture units.
namespace SpriteShapes {

float Circle(glm::vec2 p, float radius);
float RoundBox(glm::vec2 p, glm::vec2 halfSize, float radius);
// A five-pointed star of outer radius `radius`; `inner` sets how deep the points are cut.
float Star(glm::vec2 p, float radius, float inner);
float Heart(glm::vec2 p);
// A convex polygon's distance, close enough near its edges for smoothing (corners read slightly inside).
// The corners may run either way round.
float ConvexPolygon(glm::vec2 p, const std::vector<glm::vec2>& corners);
// A stroke of half-width `radius` from `a` to `b` with round ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
// `p` turned by `degrees` clockwise about `centre`: the shape drawn at the result appears turned
// anticlockwise.
glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float degrees);

}  // namespace SpriteShapes
