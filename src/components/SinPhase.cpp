/*
 * Wraps the phase while active; otherwise carries it forward to kFullTurn and holds it there until
 * reactivated.
 */
#include "components/SinPhase.h"

#include <cmath>

#include "platform/math/MathUtil.h"

float SinPhase::Advance(bool isActive, float speed, float deltaTime) {
    if (isActive)
        time = std::fmod(time + deltaTime * speed, kFullTurn);
    else
        time = MathUtil::MoveTowards(time, kFullTurn, speed * deltaTime);
    return std::sin(time);
}
