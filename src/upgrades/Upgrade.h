#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/WeaponData.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/Notification.h"
#include "platform/objects/WeakRef.h"

class LootContainer;
class LootContainerData;
class UpgradeButton;

// One weapon's levels for sale: the saved level, the price of the next one, whether the bag can pay
// it and whether the world allows it yet. A purchase takes the coins, saves the level and hands it to
// the weapons through `onUpgrade`.
class Upgrade : public Component {
  public:
    using WeaponType = WeaponData::WeaponType;

    std::string key;               // the level's saved key
    std::vector<uint64_t> prices;  // prices[L]: from level L to L + 1; their count is the top level
    UpgradeButton* upgradeButton = nullptr;
    WeaponType weaponType = WeaponType::Gun;
    int32_t level = 0;
    uint64_t currentPrice = 0;
    bool canBuy = false;
    bool isLastUpgrade = false;
    bool isStageMaxLevel = false;
    EventList<WeaponType, int32_t> onInit;
    EventList<WeaponType, int32_t> onUpgrade;

    void Init();
    void OnUIOpen();
    void BuyUpgrade();
    void TestBuyUpgrade();
    void LoadLevel();
    void SaveLevel() const;
    void UpdateLast();
    void UpdatePrice();
    void CheckActiveButton();
    void CheckStageMaxLevel();
    void SetButtonData();
    void UpdateHelpArrows();
    void LootContainer_onLootChanged(const LootContainerData& obj, bool saved);

    // The damage per second of a level, rounded half to even.
    static int32_t DamagePerSecond(const WeaponLevelData& levelData);

    void OnDestroy() override;

  private:
    int32_t NextLevelNumber() const;
    void RaiseLevel();
    void ShowRaisedLevel();
    void SubscribeToBag();
    void UnsubscribeFromBag();
    const WeaponLevelData* NextLevelData() const;

    WeakRef<LootContainer> subscribedBag_;
    Notification<const LootContainerData&, bool>::Token lootToken_ = 0;
};
