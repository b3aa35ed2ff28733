#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

// After everything has moved in the frame, turns its object so that its forward axis points away from
// `target` (a sign or a bar faces whoever looks from the target). With no target and `mainCamera` set,
// the main camera is the target.
class LookAtTransform : public Component {
  public:
    WeakRef<GameObject> target;
    bool mainCamera = false;

    void Start() override;
    void LateUpdate() override;

  private:
    void TakeMainCameraAsTarget();
};
