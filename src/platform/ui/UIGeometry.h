#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

using Polygon = std::vector<glm::vec2>;

// The outlines that interface images are drawn from, in the element's own frame (y down). Every polygon
// is convex and goes clockwise on screen; fills come back as one or more convex pieces.
class UIGeometry {
  public:
    // The shape's boundary in `rect`; Sprite gives the rectangle. Empty for an empty rectangle.
    static Polygon Outline(UIImage::Shape shape, const Rect& rect, float cornerRadius);
    // The part of `outline` that a fill of `amount` (clamped to 0..1) shows, in convex pieces.
    static std::vector<Polygon> Fill(const Polygon& outline, const Rect& rect, UIImage::FillMethod method,
                                     float amount, bool reversed);
    // Cuts away the part of `polygon` beyond the line through `point`, on the side `outward` points to:
    // what is left is where dot(p - point, outward) <= 0.
    static Polygon ClipHalfPlane(const Polygon& polygon, glm::vec2 point, glm::vec2 outward);
    static float Area(const Polygon& polygon);
};
