#pragma once

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/WeakRef.h"

// Shows or hides the camera menu object for interface controls.
class CMMenuController : public Component, public SingleInstance<CMMenuController> {
  public:
    WeakRef<GameObject> cmMenu;

    void SetActiveMenu(bool state);

    void Awake() override;
};
