/*
 * Adds each frame's clamped step to the unscaled total and its scaled form to the game time.
 */
#include "platform/time/Time.h"

#include <algorithm>

void Time::Advance(double unscaledSeconds) {
    // By default a 2 s stall counts as 1/3 s, and a negative step as 0.
    unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.0, maximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
    timeScale = 1.0f;
}
