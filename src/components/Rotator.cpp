/*
 * The per-frame spin and the static Turn both end in ApplyStep, so other components can turn an
 * object without owning a Rotator.
 */
#include "components/Rotator.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void Rotator::Start() {
    startRot = transform().rotation();
}

void Rotator::Update() {
    ApplyStep(transform(), StepRotation(dir * (mul * Time::deltaTime())), space);
}

void Rotator::Turn(Transform& turned, const glm::vec3& degrees, Space space) {
    ApplyStep(turned, MathUtil::Euler(degrees), space);
}

void Rotator::ApplyStep(Transform& turned, const glm::quat& step, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's,
    // so the operand order matters.
    if (space == Space::Self)
        turned.SetLocalRotation(turned.localRotation() * step);
    else
        turned.SetRotation(step * turned.rotation());
}

void Rotator::ResetRot() {
    transform().SetRotation(startRot);
}

const glm::quat& Rotator::StepRotation(const glm::vec3& turn) {
    // The cached pair starts as a zero turn and identity, which already agree before the first
    // call.
    if (turn != lastTurn_) {
        lastTurn_ = turn;
        lastStep_ = MathUtil::Euler(turn);
    }
    return lastStep_;
}
