#pragma once

#include "platform/objects/Component.h"

// Hides its object `delay` seconds after start-up and again `delay` seconds after every later showing
// (a banner or a burst that is shown by setting it active).
class DelayDisable : public Component {
  public:
    float delay = 1.0f;
    bool started = false;

    void Start() override;
    void OnEnable() override;

  private:
    Routine HideLater();
};
