/*
 * Toggles the referenced camera object, which Start switches off; with an empty reference the
 * calls do nothing.
 */
#include "player/CameraFocuser.h"

void CameraFocuser::BeginFocus() {
    SetFocusCameraActive(true);
}

void CameraFocuser::StopFocus() {
    SetFocusCameraActive(false);
}

void CameraFocuser::Start() {
    SetFocusCameraActive(false);
}

void CameraFocuser::SetFocusCameraActive(bool active) {
    if (GameObject* target = focusVirtualCam.get())
        target->SetActive(active);
}
