#pragma once

#include "platform/objects/Component.h"

// Keeps its object unturned in the world however its parent turns (a shadow or a label on a spinner).
class ResetRotationLateUpdate : public Component {
  public:
    void LateUpdate() override;
};
