#pragma once

#include "platform/objects/Component.h"

class TrailRenderer;

// Clears the trail on its object when the object is hidden, so that a pooled object handed out again
// does not draw a streak from where it was before.
class ResetTrailRendererOnDisable : public Component {
  public:
    TrailRenderer* trailRenderer = nullptr;  // found at start-up

    void Awake() override;
    void OnDisable() override;
    void ResetTrail();
};
