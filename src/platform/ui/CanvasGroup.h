#pragma once

#include "platform/objects/Component.h"

// Fades and locks a part of the interface: everything at and below its object takes `alpha` (groups
// multiply), accepts presses only while `interactable`, and lets presses through to what lies below
// (the play area, in the end) when `blocksRaycasts` is off.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Inspect(FieldPanel& inspector) override;
};
