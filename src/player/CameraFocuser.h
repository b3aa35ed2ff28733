#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

// Switches the view to a second, fixed virtual camera for special views; the camera brain blends to
// it and back.
class CameraFocuser : public Component {
  public:
    WeakRef<GameObject> focusVirtualCam;

    void BeginFocus();
    void StopFocus();

    void Start() override;

  private:
    void SetFocusCameraActive(bool active);
};
