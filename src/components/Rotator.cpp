#include "components/Rotator.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void Rotator::Start() {
    startRot = transform().rotation();
}

void Rotator::Update() {
    Turn(transform(), dir * (mul * Time::deltaTime()), space);
}

void Rotator::Turn(Transform& turned, const glm::vec3& degrees, Space space) {
    if (space == Space::Self)
        turned.Rotate(degrees);
    else
        turned.SetRotation(MathUtil::Euler(degrees) * turned.rotation());
}

void Rotator::ResetRot() {
    transform().SetRotation(startRot);
}
