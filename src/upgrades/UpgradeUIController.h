#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class Animator;
class UpgradeUIInstance;

// Opens and closes the two shop panels (weapons, hats), one at a time, and tells the shops when one
// opens so that they refresh their entries.
class UpgradeUIController : public Component, public SingleInstance<UpgradeUIController> {
  public:
    enum class UpgradeUIType { Weapons = 0, Hats = 1 };

    Animator* weaponsCanvasAnims = nullptr;  // triggers "Open" and "Hide"
    Animator* hatsCanvasAnims = nullptr;
    bool isActive = false;                      // a panel is open
    WeakRef<UpgradeUIInstance> currUIInstance;  // an opener can go with its world
    Notification<UpgradeUIType> onUIOpen;

    void Awake() override;

    void SetActiveUI(UpgradeUIType upgradeUIType, bool value) { SetActiveUI(upgradeUIType, value, nullptr); }
    void SetActiveUI(UpgradeUIType upgradeUIType, bool value, UpgradeUIInstance* opener);
};
