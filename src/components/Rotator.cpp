#include "components/Rotator.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void Rotator::Start() {
    startRot = transform().rotation();
}

void Rotator::Update() {
    const glm::vec3 turn = dir * (mul * Time::deltaTime());
    const glm::quat& step = StepRotation(turn);
    if (space == Space::Self)
        transform().SetLocalRotation(transform().localRotation() * step);
    else
        transform().SetRotation(step * transform().rotation());
}

void Rotator::ResetRot() {
    transform().SetRotation(startRot);
}

const glm::quat& Rotator::StepRotation(const glm::vec3& turn) {
    if (turn != lastTurn_) {
        lastTurn_ = turn;
        lastStep_ = MathUtil::Euler(turn);
    }
    return lastStep_;
}
