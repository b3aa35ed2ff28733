#include "components/Rotator.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void Rotator::Start() {
    startRot = transform().rotation();
}

void Rotator::Update() {
    const glm::vec3 turn = dir * (mul * Time::deltaTime());
    if (space == Space::Self)
        transform().Rotate(turn);
    else
        transform().SetRotation(MathUtil::Euler(turn) * transform().rotation());
}

void Rotator::ResetRot() {
    transform().SetRotation(startRot);
}
