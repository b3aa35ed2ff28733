#pragma once

#include "components/PlayerDistanceVisual.h"

class CanvasGroup;

// Fades a part of the interface out as the distance's value grows: its opacity is 1 - value, so a
// value of 1 hides it entirely.
class CanvasGroupHideByDistance : public PlayerDistanceVisual {
  public:
    WeakRef<CanvasGroup> canvasGroup;

  protected:
    void ApplyValue(float value) override;
};
