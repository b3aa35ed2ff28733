#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

// Advances the scene's physics once per rendered frame by that frame's duration, so physics runs with a
// variable step. Its after-frame step comes after the game's own ones, so velocities set there act in
// this frame's step, and before the camera brain (1000) places the view, so the view shows where bodies
// are now rather than a frame ago.
class PhysicsSimulateController : public Component {
  public:
    static constexpr int kExecutionOrder = ExecutionOrders::kPhysicsStep;
    int ExecutionOrder() const override;
    // Switches the engine's automatic simulation off: this controller does the stepping.
    void Start() override;
    void LateUpdate() override;
};
