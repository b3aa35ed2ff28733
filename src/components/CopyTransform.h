#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

// Every frame, puts its object where `targetTransform` is and/or turns it as the target is turned.
class CopyTransform : public Component {
  public:
    WeakRef<GameObject> targetTransform;
    bool followPosition = true;
    bool followRotation = true;

    void Update() override;
};
