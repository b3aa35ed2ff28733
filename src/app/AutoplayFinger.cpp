/*
 * Turns a walking direction into pointer presses, moves and lifts, with down_ and the frame of the
 * last lift deciding which may be sent.
 */
#include "app/AutoplayFinger.h"

#include "platform/application/Screen.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace {
constexpr float kReferenceHeight = 960.0f;
}  // namespace

void AutoplayFinger::Hold(glm::vec2 screenDirection) {
    if (liftFrame_ == Time::frameCount())
        return;
    if (!down_) {
        Input::PointerDown(PressPoint());
        down_ = true;
        return;
    }
    const float pixelsPerUnit = static_cast<float>(Screen::height) / kReferenceHeight;
    // The offset starts from the press point each time, so moves do not add up; on a
    // 1920-pixel-high screen 110 units become 220 pixels.
    Input::PointerMove(PressPoint() + screenDirection * kSlideUnits * pixelsPerUnit);
}

void AutoplayFinger::Lift() {
    if (!down_)
        return;
    Input::PointerUp(PressPoint());
    down_ = false;
    liftFrame_ = Time::frameCount();
}

glm::vec2 AutoplayFinger::PressPoint() {
    return {static_cast<float>(Screen::width) * kPressX, static_cast<float>(Screen::height) * kPressY};
}
