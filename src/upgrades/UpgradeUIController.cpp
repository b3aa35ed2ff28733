/*
 * Switches the shop panels through one shared open flag, announcing an opening to the shops and a
 * closing to the spot that opened the panel.
 */
#include "upgrades/UpgradeUIController.h"

#include "platform/animation/Animator.h"
#include "upgrades/UpgradeUIInstance.h"
#include "upgrades/UpgradesController.h"

void UpgradeUIController::Awake() {
    RegisterInstance();
}

void UpgradeUIController::SetActiveUI(UpgradeUIType upgradeUIType, bool value, UpgradeUIInstance* opener) {
    // While either panel is open, a request to open the other is dropped. A repeated close is
    // dropped too, so onUIClose isn't fired twice.
    if (value == isActive)
        return;
    isActive = value;
    Animator* panel = upgradeUIType == UpgradeUIType::Weapons ? weaponsCanvasAnims : hatsCanvasAnims;
    if (panel != nullptr)
        panel->SetTrigger(value ? "Open" : "Hide");
    if (value) {
        currUIInstance = opener;
        onUIOpen.Invoke(upgradeUIType);
        if (UpgradesController::instance)
            UpgradesController::instance->UpdateButtonsOnUIOpen();
    } else if (currUIInstance) {
        currUIInstance->onUIClose.Invoke();
    }
}
