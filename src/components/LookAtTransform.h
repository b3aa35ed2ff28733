#pragma once

#include "platform/objects/Component.h"

// Keeps its object turned away from a target, so that something drawn on the object's -z side (a
// quad, a floating bar) faces it. With no target and `mainCamera` set it faces the main camera.
class LookAtTransform : public Component {
  public:
    WeakRef<GameObject> target;
    bool mainCamera = false;

    void Start() override;
    void LateUpdate() override;

  private:
    void TakeMainCameraAsTarget();
};
