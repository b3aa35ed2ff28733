#include "player/PlayerFootsteps.h"

#include <glm/geometric.hpp>

#include "ui/GameSounds.h"

namespace {
// A jump of position this long in one frame is a placement (start, respawn), not a walk.
constexpr float kLongestStep = 2.0f;
}  // namespace

void PlayerFootsteps::Start() {
    lastPosition_ = transform().position();
}

void PlayerFootsteps::Update() {
    const glm::vec3 position = transform().position();
    const glm::vec3 moved = position - lastPosition_;
    lastPosition_ = position;
    const float across = glm::length(glm::vec3(moved.x, 0.0f, moved.z));
    if (across > kLongestStep)
        return;
    travelled_ += across;
    if (travelled_ < kStride)
        return;
    travelled_ -= kStride;
    leftFoot_ = !leftFoot_;
    GameSounds::Play(GameSounds::Sound::Step, leftFoot_ ? 1.0f - kPitchSpread : 1.0f + kPitchSpread);
}
