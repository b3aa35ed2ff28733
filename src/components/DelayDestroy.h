#pragma once

#include "platform/objects/Component.h"

// Destroys its object `delay` seconds after start-up (a one-off effect that cleans up after itself).
class DelayDestroy : public Component {
  public:
    float delay = 1.0f;

    void Start() override;

  private:
    Routine DestroyLater();
};
