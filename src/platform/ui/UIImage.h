#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/objects/Component.h"

// A filled shape on its object's UIRect: a rectangle, a rounded rectangle, a circle (the largest that
// fits, centred) or a picture of the sprite atlas stretched over the rectangle, tinted by `color`.
//
// `fillAmount` (0..1) shows only part of it:
//   Horizontal  from the left edge (from the right when fillReversed);
//   Vertical    from the bottom edge (from the top when fillReversed);
//   Radial360   clockwise from straight up round the centre (anticlockwise when fillReversed).
// An image with raycastTarget takes pointer presses that land on its rectangle, so that they never
// reach the play area.
class UIImage : public Component {
  public:
    enum class Shape { Rectangle, RoundedRectangle, Circle, Sprite };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    glm::vec4 color{1.0f};
    Shape shape = Shape::Rectangle;
    float cornerRadius = 16.0f;  // reference units, for rounded rectangles
    std::string sprite;          // the picture, for Shape::Sprite
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillReversed = false;
    bool raycastTarget = true;
    // A rim of `outlineWidth` reference units drawn around the shape; 0 for none.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.2f, 0.16f, 0.28f, 1.0f};
    // A copy of the shape drawn beneath it, offset by `shadowOffset`; a zero offset draws none.
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColor{0.1f, 0.08f, 0.2f, 0.3f};

    void Inspect(FieldPanel& inspector) override;
};
