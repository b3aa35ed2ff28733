#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

// After everything has moved in the frame, turns its object exactly as `target` is turned.
class CopyRotation : public Component {
  public:
    WeakRef<GameObject> target;

    void LateUpdate() override;
};
