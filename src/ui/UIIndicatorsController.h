#pragma once

#include <vector>

#include "loot/MinMaxSlider.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/Prefab.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"
#include "ui/RingSpread.h"

class Camera;
class Canvas;
class UIIndicator;

// Makes the arrows at the screen's edge that point at world objects off to the side (active chests,
// the weapon and hat shops). Each kind of arrow has its template; indicators sit on an oval ring about
// the screen's centre, `indicatorDistFromCenter` of the way to its edges.
class UIIndicatorsController : public Component, public SingleInstance<UIIndicatorsController> {
  public:
    enum class IndicatorType { Chest = 0, WeaponUpgrade = 1, HatsUpgrade = 2 };

    // A template: the prefab makes an object carrying a UIIndicator of that type.
    struct IndicatorTemplate {
        IndicatorType type = IndicatorType::Chest;
        Prefab prefab;
    };

    float indicatorDistFromCenter = 0.8f;
    // Interface units between the centres of neighbouring arrows: arrows whose targets lie in about the
    // same direction are spread along the ring so that they do not cover each other.
    float arrowSpacing = 72.0f;
    MinMaxSlider fadeDistanceRange{4.0f, 10.0f};
    std::vector<IndicatorTemplate> indicators;
    // Maps how upright the direction is (0..1) to the blend from the ring's side radius to its top one.
    AnimationCurve distCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Canvas* canvasRect = nullptr;  // the interface the arrows stand on

    float xDist = 0.0f;              // ring radius along the screen's width, pixels
    float yDist = 0.0f;              // and along its height
    glm::vec2 canvasHalfSize{0.0f};  // the screen's centre, pixels
    float pixelsPerUnit = 1.0f;      // of the interface's reference units
    Camera* cam = nullptr;

    void Awake() override;
    void LateUpdate() override;
    // After the arrows have placed themselves.
    int ExecutionOrder() const override { return ExecutionOrders::kInterface; }

    // A new visible indicator of `indicatorType` aimed at `targetTransform`; none without a template.
    UIIndicator* CreateNewIndicator(IndicatorType indicatorType, GameObject* targetTransform);
    const IndicatorTemplate* GetIndicatorByType(IndicatorType indicatorType) const;

  private:
    void MeasureScreen();
    void SpreadArrows();

    // The arrows made so far, in the order made: walking the interface's tree for them every frame cost
    // more than spreading them.
    std::vector<WeakRef<UIIndicator>> made_;
    // The showing arrows and their angles, refilled every frame in the same storage.
    std::vector<UIIndicator*> shown_;
    std::vector<float> angles_;
    RingSpread spread_;
};
