#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/objects/Component.h"
#include "platform/ui/UIRect.h"

// The root of an on-screen interface. Its children are laid out in reference units and scaled by
// screen height: a 960-unit-high reference fills the screen's height whatever its pixels, and the
// width in reference units follows the screen's shape. Canvases with a higher sortingOrder draw on top.
class Canvas : public Component {
  public:
    glm::vec2 referenceResolution{540.0f, 960.0f};
    int32_t sortingOrder = 0;

    // Screen pixels per reference unit.
    float scaleFactor() const;
    // The whole screen in reference units, with the scale to pixels.
    UIPlacement rootPlacement() const;

    void Inspect(FieldPanel& inspector) override;
};
