#pragma once

#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"
#include "upgrades/UpgradeUIController.h"

class LootContainer;
class Room;
class UIIndicator;
class World;
class Upgrade;

// The weapons shop: every weapon's upgrade entry, paid from the player's bag, and the help arrows (with
// their edge indicators) that show the way to the shop while something there can be bought.
class UpgradesController : public Component, public SingleInstance<UpgradesController> {
  public:
    WeakRef<LootContainer> lootContainer;
    std::vector<Upgrade*> upgrades;  // found among the children at Init, in child order
    bool test = false;               // grants the development levels once per save
    std::vector<UIIndicator*> uIIndicators;

    static constexpr const char* kTestKey = "TestWeapons";

    void Awake() override;
    void OnDestroy() override;

    // Start-up, once the weapon levels are loaded and the world is set up.
    void Init();
    void SaveAll() const;
    void UpdateButtonsOnUIOpen();
    void UpdateButtonsOnUIOpen(UpgradeUIController::UpgradeUIType upgradeUIType);
    void UpdateHelpArrows();
    void SetActiveIndicators(bool value);
    void CurrentWorld_onRoomOpen(Room& obj);

  private:
    void CollectUpgrades();
    void CreateIndicators();
    void GrantTestLevels();
    void Subscribe();
    void Unsubscribe();
    bool CanBuyAny() const;

    WeakRef<UpgradeUIController> subscribedPanels_;
    WeakRef<World> subscribedWorld_;
    WeakRef<LootContainer> subscribedBag_;
    Notification<UpgradeUIController::UpgradeUIType>::Token panelToken_ = 0;
    Notification<Room&>::Token roomToken_ = 0;
    Notification<>::Token loadedToken_ = 0;
};
