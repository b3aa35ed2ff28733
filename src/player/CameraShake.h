#pragma once

#include <glm/vec3.hpp>
#include <random>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// A small shake of the main camera on big moments. Shake(strength) jolts the view by up to `strength`
// units, dying away over kSeconds of unscaled time; a stronger shake replaces a weaker one. It runs after
// the camera brain has placed the camera, so the offset never adds up from frame to frame, and it draws
// on its own random numbers, so shaking never changes the game's random sequence.
class CameraShake : public Component, public SingleInstance<CameraShake> {
  public:
    static constexpr float kSeconds = 0.35f;

    void Shake(float strength);
    float currentStrength() const;

    int ExecutionOrder() const override { return ExecutionOrders::kCameraShake; }
    void Awake() override;
    void LateUpdate() override;

  private:
    float strength_ = 0.0f;
    float elapsed_ = kSeconds;
    std::minstd_rand random_{7u};
};
