/*
 * While active, Update moves currSpeed towards speed and passes the frame's turn to Rotator::Turn.
 * Whichever of Start and SetActive runs first sets the starting speed, and inited keeps the other
 * from setting it again.
 */
#include "components/RotatorCustom.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void RotatorCustom::Start() {
    if (!inited)
        Init();
}

void RotatorCustom::Init() {
    startRot = transform().rotation();
    isActive = activeOnStart;
    SetStartingSpeed();
    inited = true;
}

void RotatorCustom::SetActive(bool value) {
    isActive = value;
    if (inited)
        return;
    SetStartingSpeed();
    inited = true;
}

void RotatorCustom::SetStartingSpeed() {
    if (zeroSpeedOnStart)
        currSpeed = 0.0f;
    else if (constSpeed)
        currSpeed = speed;
}

void RotatorCustom::Update() {
    // Switching off leaves currSpeed alone, so the spin resumes at that speed.
    if (!isActive)
        return;
    // With speed 2 and speedIncrPerSec 4, winding up from 0 takes half a second.
    if (!constSpeed)
        currSpeed = MathUtil::MoveTowards(currSpeed, speed, speedIncrPerSec * Time::deltaTime());
    Rotator::Turn(transform(), dir * (currSpeed * Time::deltaTime()), space);
}

void RotatorCustom::ResetRot() {
    transform().SetRotation(startRot);
}
