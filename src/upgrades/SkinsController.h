#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loot/LootContainerData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"
#include "upgrades/SkinData.h"
#include "upgrades/UpgradeUIController.h"

class LootContainer;
class Room;
class SkinButton;
class TextLabel;
class Transform;
class UIIndicator;
class World;

// The hat shop: hats bought with coins from the weapons shop's bag, each adding to the character's
// health for good, one of them worn; and the help arrows (with their edge indicators) to the shop while
// a hat there can be bought.
class SkinsController : public Component, public SingleInstance<SkinsController> {
  public:
    static constexpr const char* kOpenKeySuffix = "skinOpen";
    static constexpr const char* kWornKey = "skinID";
    static constexpr const char* kTestKey = "TestSkins";

    std::vector<SkinData> skinDatas;  // skin i has skinID i
    Transform* buttonsTransform = nullptr;
    std::vector<SkinButton*> skinButtons;  // entry i shows skin i
    TextLabel* bonusText = nullptr;
    int32_t totalHPBonus = 0;
    bool test = false;  // grants the development hats once per save
    SkinData* currSkinData = nullptr;
    bool hasSkin = false;
    std::vector<UIIndicator*> uIIndicators;

    void Awake() override;
    void OnDestroy() override;

    // Start-up, after the world, its saved loot and the weapons.
    void Init();
    void Buy(int32_t id);
    void EquipSkin(int32_t skinID, bool updateButtons);
    void EquipSkin();
    void TestBuy(int32_t id);
    void SaveAll() const;
    void SaveOpenSkin(SkinData& skinData) const;
    void SaveCurrSkin() const;
    void LoadOpenSkins();
    void LoadCurrSkin();
    void UpdateHPBonus();
    void UpdateAllCanBuyDatas();
    void UpdateAllButtons();
    void WriteSkinButtons();
    void SetIndicators();
    void UpdateHelpArrows();
    void SetActiveIndicators(bool value);
    bool CanBuyAny() const;
    SkinData* GetDataByID(int32_t id);

    void LootContainer_onLootChanged(const LootContainerData& obj, bool saved);
    void onUIOpen(UpgradeUIController::UpgradeUIType upgradeUIType);
    void CurrentWorld_onRoomOpen(Room& obj);

    // The saved key of a skin's purchase: its id in decimal, then "skinOpen".
    static std::string OpenKey(int32_t skinID);
    // The hat panel's health line.
    static std::string BonusText(float totalHealth, float startHealth, int32_t totalHPBonus);

  private:
    void Subscribe();
    void Unsubscribe();
    void OpenSkin(SkinData& skinData);
    void SetPlayerHPBonus() const;
    static LootContainer* Bag();

    WeakRef<LootContainer> subscribedBag_;
    WeakRef<UpgradeUIController> subscribedPanels_;
    WeakRef<World> subscribedWorld_;
    Notification<const LootContainerData&, bool>::Token lootToken_ = 0;
    Notification<UpgradeUIController::UpgradeUIType>::Token panelToken_ = 0;
    Notification<Room&>::Token roomToken_ = 0;
    Notification<>::Token loadedToken_ = 0;
};
