/*
 * Makes arrows from the template of their type and, in each late update, moves apart those that
 * are showing. The screen is measured at start-up, and the arrows read the resulting radii, centre
 * and scale when they place themselves. Spreading works on the angles the arrows have just set, so
 * it must come after their own late update.
 */
#include "ui/UIIndicatorsController.h"

#include <algorithm>

#include "platform/application/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/RingSpread.h"
#include "ui/UIIndicator.h"

void UIIndicatorsController::Awake() {
    RegisterInstance();
    MeasureScreen();
    cam = Camera::main();
}

void UIIndicatorsController::MeasureScreen() {
    const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    xDist = indicatorDistFromCenter * screen.x * 0.5f;
    yDist = indicatorDistFromCenter * screen.y * 0.5f;
    canvasHalfSize = screen * 0.5f;
    pixelsPerUnit = canvasRect != nullptr ? canvasRect->scaleFactor() : 1.0f;
}

void UIIndicatorsController::LateUpdate() {
    SpreadArrows();
}

void UIIndicatorsController::SpreadArrows() {
    // Entries whose arrow is gone are dropped first, which lets the loop below use the rest
    // without a null check.
    std::erase_if(made_, [](const WeakRef<UIIndicator>& arrow) { return !arrow; });
    shown_.clear();
    for (const WeakRef<UIIndicator>& arrow : made_)
        if (arrow->isVisible())
            shown_.push_back(arrow.get());
    if (shown_.size() < 2)
        return;
    angles_.clear();
    for (const UIIndicator* arrow : shown_)
        angles_.push_back(arrow->ringAngle);
    // Converts a length along the ring to an angle: 72 units at radius 360 are 0.2 radians. The
    // shorter radius gives the larger angle, and the floor of 1 keeps a tiny ring from dividing by
    // zero.
    const float radius = std::max(std::min(xDist, yDist) / pixelsPerUnit, 1.0f);
    spread_.Spread(angles_, arrowSpacing / radius);
    // `shown_` and `angles_` share their indices; arrows the spread did not move are not placed
    // again.
    for (size_t i = 0; i < shown_.size(); ++i)
        if (angles_[i] != shown_[i]->ringAngle)
            shown_[i]->PlaceOnRing(angles_[i]);
}

UIIndicator* UIIndicatorsController::CreateNewIndicator(IndicatorType indicatorType,
                                                        GameObject* targetTransform) {
    const IndicatorTemplate* found = GetIndicatorByType(indicatorType);
    if (found == nullptr || !found->prefab)
        return nullptr;
    GameObject* made = found->prefab.Instantiate(gameObject->scene(), gameObject);
    auto* indicator = made->GetComponent<UIIndicator>();
    if (indicator == nullptr)
        return nullptr;
    indicator->indicatorType = indicatorType;
    indicator->targetTransform = targetTransform;
    // The target must be set before this call, because showing the arrow also places it at once.
    indicator->SetActive(true);
    made_.emplace_back(indicator);
    return indicator;
}

// The first entry of a type wins. The pointer refers into `indicators`, so it holds only while
// that list is unchanged.
const UIIndicatorsController::IndicatorTemplate* UIIndicatorsController::GetIndicatorByType(
    IndicatorType indicatorType) const {
    for (const IndicatorTemplate& entry : indicators)
        if (entry.type == indicatorType)
            return &entry;
    return nullptr;
}
