#pragma once

#include <vector>

#include "ui/UIIndicatorsController.h"

class HelpArrows;
class UIIndicator;

// The edge indicators of a shop: one per help arrow that leads to it, shown only while the arrows are.
class ShopIndicators {
  public:
    static std::vector<UIIndicator*> Create(const HelpArrows* arrows,
                                            UIIndicatorsController::IndicatorType type);
    // Shows each indicator whose arrow stands in the scene when `value` is true; hides all otherwise.
    static void SetActive(const std::vector<UIIndicator*>& indicators, bool value);
};
