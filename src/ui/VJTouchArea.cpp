/*
 * Turns pointer and key input into the player's start and end calls. The pointer is handled first,
 * and the keys are read only while it is up. `keysSteering_` records that the keys hold the
 * joystick.
 */
#include "ui/VJTouchArea.h"

#include "platform/input/Input.h"
#include "player/PlayerController.h"
#include "player/VJHandler.h"

void VJTouchArea::Update() {
    PlayerController* player = PlayerController::instance;
    if (!player)
        return;
    if (Input::pointerPressedThisFrame()) {
        keysSteering_ = false;  // the finger takes over from the keys
        player->StartInput();
    }
    if (Input::pointerReleasedThisFrame())
        player->EndInput();
    if (!Input::pointerHeld())
        SteerWithKeys();
}

void VJTouchArea::SteerWithKeys() {
    PlayerController* player = PlayerController::instance;
    VJHandler* joystick = VJHandler::instance;
    if (!joystick)
        return;
    const glm::vec2 keys = Input::keyboardDirection();
    if (keys != glm::vec2(0.0f) && player->isControllEnabled) {
        player->StartKeyInput();
        joystick->SetKeyInput(keys);
        keysSteering_ = true;
    } else if (keysSteering_) {
        // Runs once when the keys are let go or control is disabled; the flag keeps idle frames
        // from ending the input again.
        joystick->SetKeyInput(glm::vec2(0.0f));
        player->EndInput();
        keysSteering_ = false;
    }
}
