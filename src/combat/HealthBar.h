#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"

class FloatingBar;

// The floating bar over a character's head, with two fills: the current fill jumps to each new value
// at once; the trailing fill behind it waits a moment, then follows. The bar shrinks away (`Hide`, by
// this object's scale) when health is full again. `floatingBar`, on `bodyObj`, draws the fills.
class HealthBar : public Component {
  public:
    GameObject* bodyObj = nullptr;  // the visible bar: shown on every change, hidden on reset and hide
    FloatingBar* floatingBar = nullptr;
    float lastFillNormalizeTime = 0.3f;      // seconds the trailing fill takes to cover a change
    float lastFillNormilizeWaitTime = 0.4f;  // seconds after a change before it starts to move
    float lastFill = 1.0f;
    float currFill = 1.0f;
    float lastFillDiff = 0.0f;  // currFill before the last change minus after it
    float lastFillUpdateTimer = 0.0f;
    float hideTime = 0.25f;
    AnimationCurve hideCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);  // scale over the hide
    bool isHiding = false;

    void SetNewHealth(float hpNormilized);
    // Full and hidden, with nothing left to trail.
    void ResetBar();
    // Starts the hide animation.
    void Hide();
    Routine HideRoutine();

    void Update() override;
    void Inspect(FieldPanel& inspector) override;
};
