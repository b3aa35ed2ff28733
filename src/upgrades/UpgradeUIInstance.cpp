/*
 * Turns stepping on and off a shop spot into a delayed opening and an immediate closing.
 */
#include "upgrades/UpgradeUIInstance.h"

void UpgradeUIInstance::SetActiveUI(bool value) {
    // Cancels an opening still waiting, so leaving within the delay opens nothing.
    StopAllCoroutines();
    if (value)
        StartCoroutine(SetActiveRoutine());
    else if (UpgradeUIController::instance)
        UpgradeUIController::instance->SetActiveUI(upgradeUIType, false, this);
}

Routine UpgradeUIInstance::SetActiveRoutine() {
    co_await WaitForSeconds(enableDelay);
    if (UpgradeUIController::instance)
        UpgradeUIController::instance->SetActiveUI(upgradeUIType, true, this);
}
