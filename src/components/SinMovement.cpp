/*
 * Offsets the local position recorded in Start by a sine of the running phase.
 */
#include "components/SinMovement.h"

#include <cmath>

#include "components/SinPhase.h"
#include "platform/time/Time.h"

void SinMovement::Start() {
    startPos = transform().localPosition();
}

void SinMovement::Update() {
    // Wrapping at a full turn leaves the sine unchanged and stops the phase growing until float
    // precision coarsens the motion.
    time = std::fmod(time + Time::deltaTime() * speed, SinPhase::kFullTurn);
    sinValue = std::sin(time);
    transform().SetLocalPosition(startPos + amplitude * sinValue);
}
