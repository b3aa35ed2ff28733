#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "upgrades/UpgradeUIController.h"

// A spot in the world that opens a shop panel: content binds walking onto it to SetActiveUI(true),
// which opens the panel after `enableDelay`, and walking off to SetActiveUI(false).
class UpgradeUIInstance : public Component {
  public:
    UpgradeUIController::UpgradeUIType upgradeUIType = UpgradeUIController::UpgradeUIType::Weapons;
    float enableDelay = 0.0f;
    EventList<> onUIClose;  // the panel this spot opened was closed

    void SetActiveUI(bool value);

  private:
    Routine SetActiveRoutine();
};
