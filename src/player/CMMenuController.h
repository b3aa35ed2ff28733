#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

// Shows or hides the camera menu object for interface controls.
class CMMenuController : public Component, public SingleInstance<CMMenuController> {
  public:
    WeakRef<GameObject> cmMenu;

    void SetActiveMenu(bool state);

    void Awake() override;
};
