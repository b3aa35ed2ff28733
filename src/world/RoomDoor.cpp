/*
 * Turns a door between two poses fixed on waking. Only the first open request and the last close
 * request start a turn, and each stops the turn under way, so a door reversed halfway goes back
 * from where it is.
 */
#include "world/RoomDoor.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "ui/GameSounds.h"

void RoomDoor::Awake() {
    closedRot = transform().rotation();
    // Multiplied on the right, the opening angles apply in the closed door's own axes.
    openRot = closedRot * MathUtil::Euler(openRotAngles);
}

void RoomDoor::OpenDoor() {
    if (openCount++ != 0)
        return;
    StopAllCoroutines();
    StartCoroutine(DoorRoutine(openRot));
    GameSounds::Play(GameSounds::Sound::Door);
}

void RoomDoor::CloseDoor() {
    if (openCount-- != 1)
        return;
    StopAllCoroutines();
    StartCoroutine(DoorRoutine(closedRot));
}

Routine RoomDoor::DoorRoutine(glm::quat targetRotation) {
    while (true) {
        glm::quat current = transform().rotation();
        float dot = glm::dot(current, targetRotation);
        if (dot > kSamePoseDot)
            co_return;
        // Degrees still to turn: with 90 left, a speed of 180 and a frame of 0.02 s, the step is
        // 3.6 and the blend 0.04.
        float remaining = glm::degrees(2.0f * std::acos(std::min(std::abs(dot), 1.0f)));
        float step = rotSpeed * Time::deltaTime();
        // A quaternion and its negative are the same rotation, so `dot` can be near -1 with
        // nothing left to turn; setting the target directly avoids dividing by zero and ends the
        // loop next frame.
        transform().SetRotation(
            remaining != 0.0f ? MathUtil::Slerp(current, targetRotation, std::min(1.0f, step / remaining))
                              : targetRotation);
        co_await NextFrame();
    }
}
