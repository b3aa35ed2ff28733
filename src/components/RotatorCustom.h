#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "components/Rotator.h"

// A spinner that can be switched on and off and that speeds up towards its speed instead of starting at
// it (unless `constSpeed`): a fan that winds up when a room opens, say.
class RotatorCustom : public Component {
  public:
    glm::vec3 dir{0.0f};  // Euler degrees per second at a speed of 1
    Rotator::Space space = Rotator::Space::Self;
    float speed = 1.0f;  // the speed it winds up to
    bool constSpeed = false;
    bool zeroSpeedOnStart = false;
    bool activeOnStart = true;
    float speedIncrPerSec = 1.0f;

    float currSpeed = 0.0f;
    bool isActive = false;
    bool inited = false;
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;

    void Init();
    // Switching it before start-up sets its starting speed, and start-up then leaves it as it is.
    void SetActive(bool value);
    void ResetRot();

  private:
    void SetStartingSpeed();
};
