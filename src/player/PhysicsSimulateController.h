#pragma once

#include "platform/Component.h"

// Advances the scene's physics once per rendered frame by that frame's duration, so physics runs with a
// variable step. Its after-frame step comes after every other one, so velocities that other components
// set in their own after-frame steps act in this frame's step.
class PhysicsSimulateController : public Component {
  public:
    int ExecutionOrder() const override;
    // Switches the engine's automatic simulation off: this controller does the stepping.
    void Start() override;
    void LateUpdate() override;
};
