#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/objects/Component.h"

// A bar that floats over its object (a health bar over a character's head), drawn upright on screen
// at the projection of the object's position plus `worldOffset`, under the interface's canvases. It
// shows `fillAmount` (0..1) from the left; with `showSecondFill` a second fill of `secondFillAmount`
// lies behind it in its own colour (a trailing fill that follows the first after a hit). The object's
// scale (along x) scales the whole bar; at 0 nothing is drawn.
class FloatingBar : public Component {
  public:
    float fillAmount = 1.0f;
    bool showSecondFill = false;
    float secondFillAmount = 1.0f;
    glm::vec4 fillColor{0.46f, 0.86f, 0.36f, 1.0f};
    glm::vec4 secondFillColor{1.0f, 0.93f, 0.62f, 1.0f};
    glm::vec4 backgroundColor{0.18f, 0.14f, 0.26f, 0.85f};
    glm::vec2 size{86.0f, 14.0f};  // reference units
    glm::vec3 worldOffset{0.0f, 2.3f, 0.0f};

    glm::vec3 anchorPosition() const;
    void Inspect(FieldPanel& inspector) override;
};
