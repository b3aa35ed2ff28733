#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/time/Time.h"

// Press and release edges carry the number of the frame they belong to. Events are fed between frames,
// so they belong to the frame that runs next; an edge reads as "this frame" only while that frame runs.
// The runner calls BeginFrame before feeding a frame's events; feeders that do not (tests) still see
// each edge for exactly one frame.
namespace {

constexpr int64_t kNoFrame = -1;

struct PointerState {
    bool held = false;
    glm::vec2 position{0.0f};
    int64_t pressFrame = kNoFrame;
    int64_t releaseFrame = kNoFrame;
};

PointerState pointer;
glm::vec2 keyboard{0.0f};
int touches = 0;

int64_t UpcomingFrame() {
    return Time::frameCount() + 1;
}

bool IsFinite(glm::vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

void MoveTo(glm::vec2 position) {
    if (IsFinite(position))
        pointer.position = position;
}

float KeyAxis(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

void Input::BeginFrame() {
    // The frame's events come after this, so every edge known now belongs to a frame that already ran
    // (or to a clock that has been reset since).
    pointer.pressFrame = kNoFrame;
    pointer.releaseFrame = kNoFrame;
}

void Input::PointerDown(glm::vec2 position) {
    MoveTo(position);
    pointer.held = true;
    pointer.pressFrame = UpcomingFrame();
}

void Input::PointerMove(glm::vec2 position) {
    MoveTo(position);
}

void Input::PointerUp(glm::vec2 position) {
    MoveTo(position);
    if (!pointer.held)
        return;
    pointer.held = false;
    pointer.releaseFrame = UpcomingFrame();
}

void Input::SetKeyboardDirection(glm::vec2 direction) {
    keyboard = {KeyAxis(direction.x), KeyAxis(direction.y)};
}

void Input::SetTouchCount(int count) {
    touches = std::max(count, 0);
}

int Input::touchCount() {
    return touches;
}

void Input::Reset() {
    pointer = {};
    keyboard = glm::vec2(0.0f);
    touches = 0;
}

bool Input::pointerHeld() {
    return pointer.held;
}

bool Input::pointerPressedThisFrame() {
    return pointer.pressFrame == Time::frameCount();
}

bool Input::pointerReleasedThisFrame() {
    return pointer.releaseFrame == Time::frameCount();
}

glm::vec2 Input::pointerPosition() {
    return pointer.position;
}

glm::vec2 Input::keyboardDirection() {
    return keyboard;
}
