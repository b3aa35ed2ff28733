/*
 * Derives the canvas scale from screen height alone and builds the root rectangle and pixel matrix
 * from it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <string>

#include "platform/application/Screen.h"
#include "platform/ui/FieldPanel.h"

float Canvas::scaleFactor() const {
    // Written as a negation so that NaN also falls back to 1, which keeps the divisions in
    // rootPlacement valid.
    if (!(referenceResolution.y > 0.0f) || Screen::height <= 0)
        return 1.0f;
    return static_cast<float>(Screen::height) / referenceResolution.y;
}

UIPlacement Canvas::rootPlacement() const {
    const float scale = scaleFactor();
    // A 1080x1920 screen with reference height 960 has scale 2 and measures 540x960 units.
    const glm::vec2 size(std::max(Screen::width, 0) / scale, std::max(Screen::height, 0) / scale);
    glm::mat3 toScreen(1.0f);
    toScreen[0][0] = scale;
    toScreen[1][1] = scale;
    return {{{0.0f, 0.0f}, size}, toScreen};
}

void Canvas::Inspect(FieldPanel& inspector) {
    inspector.Vec2("reference resolution", referenceResolution);
    inspector.Note("scale", std::to_string(scaleFactor()));
}
