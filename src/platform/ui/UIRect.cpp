/*
 * Works out where an interface element lies by walking up its parents to a canvas, or to the whole
 * screen when there is none, then applying each UIRect on the way back down. The result pairs an
 * unrotated rectangle with a matrix to screen pixels, so a hit test takes the pointer back through
 * the matrix. No result is kept here: each query repeats the walk.
 */
#include "platform/ui/UIRect.h"

#include <cmath>
#include <glm/glm.hpp>

#include "platform/application/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FieldPanel.h"

namespace {

glm::mat3 Translation(glm::vec2 offset) {
    glm::mat3 matrix(1.0f);
    matrix[2] = glm::vec3(offset, 1.0f);
    return matrix;
}

// Turns clockwise on a y-down screen for positive degrees, and scales, about `pivot`.
glm::mat3 TurnAndScaleAbout(glm::vec2 pivot, float degrees, glm::vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 turn(1.0f);
    turn[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    turn[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    // Applied right to left: the pivot goes to the origin, is scaled and turned there, and goes
    // back, so it stays put.
    return Translation(pivot) * turn * Translation(-pivot);
}

UIPlacement WholeScreen() {
    return {{{0.0f, 0.0f}, {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}},
            glm::mat3(1.0f)};
}

}  // namespace

glm::vec2 UIPlacement::ToScreen(glm::vec2 local) const {
    return glm::vec2(toScreen * glm::vec3(local, 1.0f));
}

glm::vec2 UIPlacement::FromScreen(glm::vec2 screen) const {
    // A zero scale leaves no inverse. NaN fails the comparisons in Rect::Contains, so a flattened
    // element is never hit.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f)
        return glm::vec2(NAN);
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
}

void UIRect::Anchor(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void UIRect::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // With a pivot of 0.5 and a parent 200 wide, an inset of 10 gives a width of 180 starting at
    // 10.
    sizeDelta = glm::vec2(-2.0f * inset);
    anchoredPosition = glm::vec2(0.0f);
}

UIPlacement UIRect::Place(const UIPlacement& parent) const {
    const glm::vec2 from = parent.rect.min + anchorMin * parent.rect.size;
    const glm::vec2 to = parent.rect.min + anchorMax * parent.rect.size;
    const glm::vec2 size = glm::max(to - from + sizeDelta, glm::vec2(0.0f));
    // In a parent 400 wide at 0, anchors of 0.5, a size of 100, a pivot of 0.5 and a position of
    // 20 put the pivot at 220 and the left edge at 170.
    const glm::vec2 pivotPoint = from + (to - from) * pivot + anchoredPosition;
    const Rect own{pivotPoint - size * pivot, size};
    return {own, parent.toScreen * TurnAndScaleAbout(pivotPoint, rotation, scale)};
}

UIPlacement UIRect::PlacementOf(const GameObject& object) {
    // A canvas ends the walk, so a UIRect on the same object has no effect here.
    if (const Canvas* canvas = object.GetComponent<Canvas>())
        return canvas->rootPlacement();
    const UIPlacement parent = object.parent() ? PlacementOf(*object.parent()) : WholeScreen();
    if (const UIRect* rect = object.GetComponent<UIRect>())
        return rect->Place(parent);
    return parent;
}

UIPlacement UIRect::placement() const {
    return PlacementOf(*gameObject);
}

glm::vec2 UIRect::position() const {
    const UIPlacement placed = placement();
    return placed.ToScreen(placed.rect.min + placed.rect.size * pivot);
}

void UIRect::SetPosition(glm::vec2 screen) {
    const UIPlacement parent = gameObject->parent() ? PlacementOf(*gameObject->parent()) : WholeScreen();
    const glm::vec2 target = parent.FromScreen(screen);
    // Once stored, a NaN would survive every later addition to anchoredPosition.
    if (std::isnan(target.x) || std::isnan(target.y))
        return;
    // Both points are in the parent's frame, where the pivot moves one for one with
    // anchoredPosition; the element's own rotation and scale leave the pivot fixed.
    anchoredPosition += target - parent.FromScreen(position());
}

bool UIRect::ContainsScreenPoint(glm::vec2 screen) const {
    const UIPlacement placed = placement();
    return placed.rect.Contains(placed.FromScreen(screen));
}

void UIRect::Inspect(FieldPanel& inspector) {
    inspector.Vec2("anchor min", anchorMin);
    inspector.Vec2("anchor max", anchorMax);
    inspector.Vec2("pivot", pivot);
    inspector.Vec2("anchored position", anchoredPosition);
    inspector.Vec2("size delta", sizeDelta);
    inspector.Float("rotation", rotation);
    inspector.Vec2("scale", scale);
}
