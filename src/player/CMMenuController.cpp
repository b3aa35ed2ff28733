/*
 * Switches the referenced object on or off, doing nothing without one.
 */
#include "player/CMMenuController.h"

void CMMenuController::SetActiveMenu(bool state) {
    if (GameObject* target = cmMenu.get())
        target->SetActive(state);
}

void CMMenuController::Awake() {
    RegisterInstance();
}
