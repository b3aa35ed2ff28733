#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

// A pointer drag scripted for a screenshot (--drag X0,Y0:X1,Y1@START-END): the pointer goes down at
// (X0, Y0) at START seconds, slides in a straight line to reach (X1, Y1) at END, and lifts there. Points
// are screen pixels from the top-left corner; times are seconds of the screenshot's fixed-step clock.
// The drag goes through the interface first, as a finger would.
struct ScreenshotDrag {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    double start = 0.0;
    double end = 0.0;

    // Nothing for text that is not of that form, or whose END comes before its START.
    static std::optional<ScreenshotDrag> Parse(std::string_view text);
    // Where the pointer is held at `seconds`, or nothing while it is up.
    std::optional<glm::vec2> PositionAt(double seconds) const;
};
