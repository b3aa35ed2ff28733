#pragma once

#include <glm/vec3.hpp>

#include "components/DistanceFade.h"
#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"
#include "ui/UIIndicatorsController.h"

class CanvasGroup;
class UIRect;

// One arrow on the indicator ring: every frame it moves to the ring in the direction of its target
// seen from the screen's centre, turns to point outwards, and fades in as the character gets far from
// the target (invisible nearby, fully shown far away; further out towards a tall screen's top and
// bottom).
class UIIndicator : public Component {
  public:
    UIIndicatorsController::IndicatorType indicatorType = UIIndicatorsController::IndicatorType::Chest;
    WeakRef<GameObject> targetTransform;
    UIRect* rectTransform = nullptr;     // found on its object at start-up
    CanvasGroup* canvasGroup = nullptr;  // likewise
    UIRect* uprightIcon = nullptr;       // a picture on the arrow kept upright as the arrow turns
    glm::vec3 screenPoint{0.0f};
    DistanceFade fade;
    float dot = 0.0f;        // how upright the direction is: |y| of the unit direction
    float ringAngle = 0.0f;  // where on the ring it stands: radians from the screen's right, y down
    float aspect = 1.0f;     // screen height / width

    void Awake() override;
    void LateUpdate() override;

    // Showing also starts the fade afresh and puts the arrow in place at once.
    void SetActive(bool state);
    void SetPropertyValue(float value);
    // Stands the arrow at `angle` on the ring, pointing outwards.
    void PlaceOnRing(float angle);
    // True while it shows at all (faded in some way).
    bool isVisible() const;

  private:
    void UpdatePos();
    void UpdateRot();
    void UpdateFade();
};
