/*
 * Each late update projects the target onto the screen, turns its offset from the centre into an
 * angle, stands the arrow on the ring at that angle and then sets its opacity from the distance
 * between player and target. Placement comes before the fade because it stores `dot`, which shifts
 * the fade range. Camera, radii and scale come from the controller instance; without it the arrow
 * stays as it was.
 */
#include "ui/UIIndicator.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/application/Screen.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"

void UIIndicator::Awake() {
    rectTransform = GetComponent<UIRect>();
    canvasGroup = GetComponent<CanvasGroup>();
    aspect = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
}

void UIIndicator::LateUpdate() {
    UpdatePos();
    UpdateFade();
}

void UIIndicator::SetActive(bool state) {
    gameObject->SetActive(state);
    if (!state)
        return;
    fade.Unlatch();
    UpdatePos();
}

void UIIndicator::SetPropertyValue(float value) {
    if (canvasGroup != nullptr)
        canvasGroup->alpha = value;
}

void UIIndicator::UpdatePos() {
    const UIIndicatorsController* ring = UIIndicatorsController::instance;
    const GameObject* target = targetTransform.get();
    if (ring == nullptr || ring->cam == nullptr || target == nullptr || rectTransform == nullptr)
        return;
    // A point with negative z is mirrored through the centre: with a half size of (960, 540),
    // (1200, 600) becomes (720, 480).
    glm::vec3 projected = ring->cam->WorldToScreenPoint(target->transform.position());
    // Behind the camera the projection lands on the far side of the centre: mirror it back.
    if (projected.z < 0.0f)
        projected = glm::vec3(2.0f * ring->canvasHalfSize - glm::vec2(projected), -projected.z);
    screenPoint = projected;
    const glm::vec2 direction = glm::vec2(projected) - ring->canvasHalfSize;
    // So short an offset gives no usable direction, so the arrow goes to the centre and the fade
    // range is left unshifted.
    if (glm::length(direction) < 0.00001f) {
        dot = 0.0f;
        rectTransform->anchoredPosition = glm::vec2(0.0f);
        UpdateRot();
        return;
    }
    PlaceOnRing(std::atan2(direction.y, direction.x));
}

// Called with the target's own angle first, and again by the controller when arrows are spread.
// The next UpdatePos starts from the target again, so spreading does not build up from frame to
// frame.
void UIIndicator::PlaceOnRing(float angle) {
    const UIIndicatorsController* ring = UIIndicatorsController::instance;
    if (ring == nullptr || rectTransform == nullptr)
        return;
    ringAngle = angle;
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    dot = std::abs(direction.y);
    // Blends the two radii by how upright the direction is. With a linear curve, radii 768 and 432
    // and a `dot` of 0.5, the radius is 600 pixels, or 300 units at two pixels per unit.
    const float radius =
        ring->xDist + (ring->yDist - ring->xDist) * MathUtil::Clamp01(ring->distCurve.Evaluate(dot));
    rectTransform->anchoredPosition = direction * radius / ring->pixelsPerUnit;
    UpdateRot();
}

// An arrow without a canvas group counts as fully shown while its object is active.
bool UIIndicator::isVisible() const {
    return gameObject->activeInHierarchy() && (canvasGroup == nullptr || canvasGroup->alpha > 0.0f);
}

void UIIndicator::UpdateRot() {
    if (rectTransform == nullptr)
        return;
    // Screen y runs down and interface rotations turn clockwise, so the angle of the position measured
    // that way, plus 90 degrees, turns the arrow's top (pointing up on screen) outwards.
    const glm::vec2 position = rectTransform->anchoredPosition;
    // An arrow at the right, (1, 0), gets 90 degrees; one straight below the centre, (0, 1), gets
    // 180.
    rectTransform->rotation = glm::degrees(std::atan2(position.y, position.x)) + 90.0f;
    if (uprightIcon != nullptr)
        uprightIcon->rotation = -rectTransform->rotation;
}

void UIIndicator::UpdateFade() {
    const UIIndicatorsController* ring = UIIndicatorsController::instance;
    const PlayerController* player = PlayerController::instance;
    const GameObject* target = targetTransform.get();
    if (ring == nullptr || player == nullptr || target == nullptr)
        return;
    const float distance = glm::distance(player->transform().position(), target->transform.position());
    const MinMaxSlider& range = ring->fadeDistanceRange;
    // Moves both ends of the range outwards by the same amount. For a range of 4 to 10, an aspect
    // of 2 and a `dot` of 1 the shift is 21, so the fade runs from 25 to 31; sideways it stays 4
    // to 10.
    const float shift = (range.maxVal - range.minVal) * aspect * dot * 1.75f;
    if (const auto alpha = fade.Follow(distance, range.minVal + shift, range.maxVal + shift, 0.0f, 1.0f))
        SetPropertyValue(*alpha);
}
