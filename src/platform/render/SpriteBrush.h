#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Paints one pixel of a picture in layers over a clear background. Picture coordinates run from -1 to 1
// with y up; `point` is the pixel's centre.
struct SpriteBrush {
    glm::vec2 point;
    float pixel;  // the size of one pixel in picture units, for edge smoothing
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};

    // Covers the pixel with `paint` where the signed distance `distance` is negative.
    void Fill(float distance, glm::vec3 paint, float opacity = 1.0f) {
        const float coverage = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f) * opacity;
        Over(paint, coverage);
    }

    void Over(glm::vec3 paint, float alpha) {
        if (alpha <= 0.0f)
            return;
        const float below = color.a * (1.0f - alpha);
        const float total = alpha + below;
        const glm::vec3 mixed = (paint * alpha + glm::vec3(color) * below) / total;
        color = glm::vec4(mixed, total);
    }

    // Starts a picture whose soft outer edge fades towards `edgeColor` rather than towards white.
    void Begin(glm::vec3 edgeColor) { color = glm::vec4(edgeColor, 0.0f); }
};
