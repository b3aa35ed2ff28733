#pragma once

#include "platform/objects/Component.h"

// The play field's input: a press that the interface did not take starts the joystick, its release
// ends it, and while no finger is down the arrow and WASD keys steer at full strength.
class VJTouchArea : public Component {
  public:
    void Update() override;

  private:
    void SteerWithKeys();

    bool keysSteering_ = false;
};
