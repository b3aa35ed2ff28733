/*
 * Turns a pointer position or a key direction into the movement values InputDirection and
 * InputDistance. Activating the object begins a touch: OnEnable moves the joystick to the pointer
 * and sets isInput, Update then follows the pointer, and OnDisable centres everything and zeroes
 * the values. Start ends by deactivating the object, so it stays hidden until something activates
 * it.
 */
#include "player/VJHandler.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

constexpr float kNoOffset = 0.001f;
constexpr float kNoLength = 0.00001f;

glm::vec2 Normalized(glm::vec2 offset) {
    const float length = glm::length(offset);
    // A near-zero offset gives zero instead of a division that would blow up.
    return length > kNoLength ? offset / length : glm::vec2(0.0f);
}

float Width(const UIImage* image) {
    const UIRect* rect = image ? image->GetComponent<UIRect>() : nullptr;
    return rect ? rect->rect().size.x : 0.0f;
}

// Keeps a centre-anchored coordinate where an element of `ownSize` stays inside `containerSize`; an
// element larger than its container stays centred.
float KeepCentredInside(float value, float containerSize, float ownSize) {
    // A container of 1000 and an element of 200 leave 400 either way. The floor at 0 also keeps
    // the bounds in order, which std::clamp requires.
    const float slack = std::max((containerSize - ownSize) * 0.5f, 0.0f);
    return std::clamp(value, -slack, slack);
}

}  // namespace

void VJHandler::SetKeyInput(glm::vec2 keys) {
    // Normalising makes a diagonal such as (1, 1) no faster than a single key. The values hold
    // until another call, an Update during a touch or OnDisable replaces them.
    const glm::vec2 direction = Normalized(keys);
    InputDirection = {direction.x, 0.0f, direction.y};
    InputDistance = InputDirection * animationCurve.Evaluate(1.0f);
}

void VJHandler::Awake() {
    RegisterInstance();
}

void VJHandler::Start() {
    started = true;
    jsContainer = GetComponent<UIImage>();
    GameObject* knob = gameObject->children().empty() ? nullptr : gameObject->children().front().get();
    joystick = knob ? knob->GetComponent<UIImage>() : nullptr;
    CentreKnob();
    maxRadius = std::max(Width(jsContainer) * 0.5f - Width(joystick) * 0.5f, 0.0f);
    gameObject->SetActive(false);
}

void VJHandler::OnEnable() {
    // Before Start has run there is no touch to follow, and the knob has not been looked up.
    if (!started)
        return;
    if (myRectTransform)
        myRectTransform->SetPosition(Input::pointerPosition());
    CentreKnob();
    // Must follow the move to the pointer. A press near the border shifts the joystick away from
    // the finger, so the first Update may already steer.
    KeepInsideParent();
    isInput = true;
}

void VJHandler::Update() {
    if (!isInput)
        return;
    // Stored first because PointerOffset reads it.
    mousePos = Input::pointerPosition();
    const glm::vec2 offset = PointerOffset();
    const float length = glm::length(offset);
    const glm::vec2 direction = Normalized(offset);
    InputDirection = {direction.x, 0.0f, direction.y};
    const float travel = std::min(length, maxRadius);
    if (UIRect* knob = KnobRect())
        knob->anchoredPosition = glm::vec2(direction.x, -direction.y) * travel;  // interface y goes down
    // With maxRadius 60 and an offset of (30, -40), length is 50, direction (0.6, -0.8) and
    // fraction 0.83, so the linear curve gives an InputDistance of about (0.5, 0, -0.67). A zero
    // radius counts any offset as full strength.
    const float fraction = maxRadius > 0.0f ? travel / maxRadius : (length > 0.0f ? 1.0f : 0.0f);
    InputDistance = InputDirection * animationCurve.Evaluate(fraction);
}

void VJHandler::OnDisable() {
    CentreKnob();
    if (myRectTransform)
        myRectTransform->anchoredPosition = glm::vec2(0.0f);
    ClearInput();
    isInput = false;
}

UIRect* VJHandler::KnobRect() const {
    return joystick ? joystick->GetComponent<UIRect>() : nullptr;
}

void VJHandler::CentreKnob() {
    if (UIRect* knob = KnobRect())
        knob->anchoredPosition = glm::vec2(0.0f);
}

void VJHandler::KeepInsideParent() {
    if (!myRectTransform || !parent)
        return;
    const glm::vec2 area = parent->rect().size;
    const glm::vec2 own = myRectTransform->rect().size;
    glm::vec2& position = myRectTransform->anchoredPosition;
    position = {KeepCentredInside(position.x, area.x, own.x), KeepCentredInside(position.y, area.y, own.y)};
}

glm::vec2 VJHandler::PointerOffset() const {
    if (!myRectTransform)
        return glm::vec2(0.0f);
    const UIPlacement placed = myRectTransform->placement();
    // The centre is the pivot's point in the placed rectangle, in the same units FromScreen
    // yields.
    const glm::vec2 centre = placed.rect.min + placed.rect.size * myRectTransform->pivot;
    const glm::vec2 offset = placed.FromScreen(mousePos) - centre;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || glm::length(offset) < kNoOffset)
        return glm::vec2(0.0f);
    return {offset.x, -offset.y};
}

void VJHandler::ClearInput() {
    InputDirection = glm::vec3(0.0f);
    InputDistance = glm::vec3(0.0f);
}
