/*
 * Derives a fading strength from the last accepted shake and its age, and adds a random offset of
 * that size to the position in LateUpdate.
 */
#include "player/CameraShake.h"

#include <algorithm>

#include "platform/time/Time.h"

void CameraShake::Awake() {
    RegisterInstance();
}

void CameraShake::Shake(float strength) {
    if (strength < currentStrength())
        return;
    strength_ = strength;
    elapsed_ = 0.0f;
}

float CameraShake::currentStrength() const {
    // Squaring makes the fade quick at first: halfway through, a quarter of the strength is left.
    const float left = 1.0f - elapsed_ / kSeconds;
    return left > 0.0f ? strength_ * left * left : 0.0f;
}

void CameraShake::LateUpdate() {
    const float strength = currentStrength();
    elapsed_ = std::min(elapsed_ + Time::unscaledDeltaTime(), kSeconds);
    if (strength <= 0.0f)
        return;
    std::uniform_real_distribution<float> jolt(-strength, strength);
    transform().SetPosition(transform().position() + glm::vec3(jolt(random_), jolt(random_), jolt(random_)));
}
