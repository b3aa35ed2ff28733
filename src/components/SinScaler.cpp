/*
 * Feeds the phase's sine, -1 to 1, unclamped into the scale interpolation each frame.
 */
#include "components/SinScaler.h"

#include "platform/time/Time.h"

void SinScaler::Update() {
    sinValue = phase.Advance(isActive, speed, Time::deltaTime());
    transform().SetLocalScale(startScale + (targetScale - startScale) * sinValue);
}
