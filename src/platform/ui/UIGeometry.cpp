/*
 * Builds the outlines of interface images as polygons and cuts them to a fill amount. Outline
 * makes a convex shape inside the rect; Fill trims it with ClipHalfPlane, once for a straight fill
 * and twice for each piece of a radial one. Points stay in the rect's own space with y growing
 * downwards, and an empty result means there is nothing to draw.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/math/MathUtil.h"

namespace {

constexpr int kCornerSegments = 8;
constexpr int kCircleSegments = 48;
constexpr float kRadialPieceDegrees = 90.0f;

// On a y-down screen a growing angle turns clockwise: 0 points right, 90 down, 180 left, 270 up.
glm::vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Polygon Rectangle(const Rect& rect) {
    const glm::vec2 a = rect.min;
    const glm::vec2 b = rect.max();
    return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
}

Polygon RoundedRectangle(const Rect& rect, float cornerRadius) {
    // At most half the shorter side, so corners cannot overlap: a 100 by 40 rect asked for 30 gets
    // 20. Outline has already refused empty rects, which keeps the upper bound above zero.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
    if (radius <= 0.0f)
        return Rectangle(rect);
    const glm::vec2 centres[] = {rect.min + radius,
                                 {rect.max().x - radius, rect.min.y + radius},
                                 rect.max() - radius,
                                 {rect.min.x + radius, rect.max().y - radius}};
    Polygon outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is the top left, turning from 180 (left) to 270 (up). Each next corner starts
        // at the angle where the last one ended, so the outline runs clockwise on screen and the
        // straight edges form between the arcs.
        const float start = 180.0f + 90.0f * static_cast<float>(corner);
        for (int step = 0; step <= kCornerSegments; ++step)
            outline.push_back(centres[corner] + radius * Direction(start + 90.0f * step / kCornerSegments));
    }
    return outline;
}

Polygon Circle(const Rect& rect) {
    const float radius = std::min(rect.size.x, rect.size.y) * 0.5f;
    Polygon outline;
    // Stops short of the last step, which would repeat the first point at 360 degrees.
    for (int step = 0; step < kCircleSegments; ++step)
        outline.push_back(rect.center() + radius * Direction(360.0f * step / kCircleSegments));
    return outline;
}

// Radial fills sweep from straight up (270 degrees), clockwise unless reversed. For the ray at `sweep`
// degrees into the fill, the direction a right angle further on: the side where the fill continues.
glm::vec2 PastRay(float sweep, bool reversed) {
    const float sense = reversed ? -1.0f : 1.0f;
    // At sweep 0 this points right (360) for a clockwise fill and left (180) for a reversed one.
    return Direction(270.0f + sense * (sweep + 90.0f));
}

// An amount of 0.3 is 108 degrees, cut into one piece from 0 to 90 and another from 90 to 108.
std::vector<Polygon> RadialFill(const Polygon& outline, const Rect& rect, float amount, bool reversed) {
    std::vector<Polygon> pieces;
    const float total = amount * 360.0f;
    const glm::vec2 centre = rect.center();
    // Pieces of at most a quarter turn are convex: each is the outline cut by the two rays that bound it.
    for (float from = 0.0f; from < total; from += kRadialPieceDegrees) {
        const float to = std::min(from + kRadialPieceDegrees, total);
        // The first cut removes what lies before the starting ray, the second what lies past the
        // ending ray.
        Polygon piece = UIGeometry::ClipHalfPlane(outline, centre, -PastRay(from, reversed));
        piece = UIGeometry::ClipHalfPlane(piece, centre, PastRay(to, reversed));
        if (piece.size() >= 3)
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

Polygon UIGeometry::Outline(UIImage::Shape shape, const Rect& rect, float cornerRadius) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!(rect.size.x > 0.0f) || !(rect.size.y > 0.0f))
        return {};
    switch (shape) {
        case UIImage::Shape::RoundedRectangle:
            return RoundedRectangle(rect, cornerRadius);
        case UIImage::Shape::Circle:
            return Circle(rect);
        case UIImage::Shape::Rectangle:
        case UIImage::Shape::Sprite:
            break;
    }
    return Rectangle(rect);
}

std::vector<Polygon> UIGeometry::Fill(const Polygon& outline, const Rect& rect, UIImage::FillMethod method,
                                      float amount, bool reversed) {
    const float shown = MathUtil::Clamp01(amount);
    if (outline.size() < 3 || shown <= 0.0f)
        return {};
    // A full image is returned uncut; a radial fill would otherwise split it into four pieces.
    if (shown >= 1.0f)
        return {outline};
    Polygon piece;
    switch (method) {
        // Grows from the left, or from the right when reversed. For a rect from x 10 to 210 and an
        // amount of 0.25, it keeps x up to 60, or x from 160 when reversed.
        case UIImage::FillMethod::Horizontal:
            piece = reversed
                        ? ClipHalfPlane(outline, {rect.max().x - shown * rect.size.x, 0.0f}, {-1.0f, 0.0f})
                        : ClipHalfPlane(outline, {rect.min.x + shown * rect.size.x, 0.0f}, {1.0f, 0.0f});
            break;
        // Grows from the bottom, which is max().y, or from the top when reversed. At 0.25 a rect
        // from y 0 to 100 keeps 75 to 100, or 0 to 25.
        case UIImage::FillMethod::Vertical:
            piece = reversed
                        ? ClipHalfPlane(outline, {0.0f, rect.min.y + shown * rect.size.y}, {0.0f, 1.0f})
                        : ClipHalfPlane(outline, {0.0f, rect.max().y - shown * rect.size.y}, {0.0f, -1.0f});
            break;
        case UIImage::FillMethod::Radial360:
            return RadialFill(outline, rect, shown, reversed);
    }
    if (piece.size() < 3)
        return {};
    return {piece};
}

// Keeps the part of the polygon on the side of the line through `point` that `outward` points away
// from; points on the line count as kept. A convex polygon stays convex, which lets cuts be
// chained.
Polygon UIGeometry::ClipHalfPlane(const Polygon& polygon, glm::vec2 point, glm::vec2 outward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 current = polygon[i];
        const glm::vec2 next = polygon[(i + 1) % polygon.size()];
        const float currentSide = glm::dot(current - point, outward);
        const float nextSide = glm::dot(next - point, outward);
        if (currentSide <= 0.0f)
            kept.push_back(current);
        // The edge crosses the line, so the crossing point is added. Sides of -1 and 3 put it at
        // -1 / -4 = 0.25 of the way. The divisor cannot be zero, because just one of the two sides
        // is above zero.
        if ((currentSide <= 0.0f) != (nextSide <= 0.0f))
            kept.push_back(current + (next - current) * (currentSide / (currentSide - nextSide)));
    }
    return kept;
}

// Sums cross products along the edges, which gives twice the signed area; abs makes the winding
// direction irrelevant. A 2 by 3 rectangle sums to 12 and returns 6.
float UIGeometry::Area(const Polygon& polygon) {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}
