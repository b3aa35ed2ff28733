/*
 * Runs the hat shop: loads the bought and worn hats from the preference store, sells hats for
 * coins, sums their health bonus and keeps buttons, help arrows and ring indicators in step. The
 * entries of `skinDatas` are the shared state; their `canBuy` is a snapshot that must be refreshed
 * before the buttons are drawn. Init sets everything up and then subscribes to the bag, the panels
 * and the world, whose events lead back to the same update methods.
 */
#include "upgrades/SkinsController.h"

#include <charconv>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/LootContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerHealth.h"
#include "upgrades/PlayerHatsController.h"
#include "upgrades/ShopIndicators.h"
#include "upgrades/ShopView.h"
#include "upgrades/SkinButton.h"
#include "upgrades/UpgradesController.h"

namespace {

constexpr int32_t kTestSkinCount = 8;
// The character's health before any hat, for the health line until the character's health lands.
constexpr float kStartHealth = 100.0f;

World* CurrentWorld() {
    return WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
}

// The shortest text that reads back as the same float: 150, 12.5.
std::string ShortFloat(float value) {
    // The shortest form of a float fits well within 32 characters. No terminating zero is written,
    // so the end comes from the returned pointer.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

void SkinsController::Awake() {
    RegisterInstance();
}

// The subscribed callbacks capture `this`, so they must be gone before the object is.
void SkinsController::OnDestroy() {
    Unsubscribe();
}

LootContainer* SkinsController::Bag() {
    return UpgradesController::instance ? UpgradesController::instance->lootContainer.get() : nullptr;
}

// The order matters: the bought flags feed the bonus and the arrows, the buttons must be collected
// before they are filled, and the indicators must exist before UpdateHelpArrows shows or hides
// them.
void SkinsController::Init() {
    LoadOpenSkins();
    LoadCurrSkin();
    UpdateHPBonus();
    UpdateAllCanBuyDatas();
    // The buttons are not collected yet, so this call leaves them alone; they are filled further
    // down.
    if (hasSkin)
        EquipSkin(currSkinData->skinID, false);
    WriteSkinButtons();
    UpdateAllButtons();
    SetIndicators();
    UpdateHelpArrows();
    // In test mode the first eight ids are opened without payment, once per save: the stored key
    // makes later starts skip this.
    if (test && PreferenceStore::GetInt(kTestKey, 0) == 0) {
        PreferenceStore::SetInt(kTestKey, 1);
        for (int32_t id = 0; id < kTestSkinCount; ++id)
            TestBuy(id);
    }
    Subscribe();
}

std::string SkinsController::OpenKey(int32_t skinID) {
    return std::to_string(skinID) + kOpenKeySuffix;
}

void SkinsController::LoadOpenSkins() {
    for (SkinData& skin : skinDatas)
        skin.isOpen = PreferenceStore::GetInt(OpenKey(skin.skinID), 0) == 1;
}

// A saved id that is no position of the list (a damaged save) wears nothing.
void SkinsController::LoadCurrSkin() {
    // -1 stands for no hat worn, the same value SaveCurrSkin writes.
    const int32_t saved = PreferenceStore::GetInt(kWornKey, -1);
    // The saved id is used directly as a list position, so ids must equal positions. With eight
    // hats, 0 to 7 are accepted.
    hasSkin = saved >= 0 && static_cast<size_t>(saved) < skinDatas.size();
    // Points into `skinDatas`, so the list must keep its storage while a hat is worn.
    currSkinData = hasSkin ? &skinDatas[static_cast<size_t>(saved)] : nullptr;
}

void SkinsController::SaveOpenSkin(SkinData& skinData) const {
    skinData.isOpen = true;
    PreferenceStore::SetInt(OpenKey(skinData.skinID), 1);
}

void SkinsController::SaveCurrSkin() const {
    PreferenceStore::SetInt(kWornKey, hasSkin ? currSkinData->skinID : -1);
}

void SkinsController::SaveAll() const {
    for (const SkinData& skin : skinDatas)
        PreferenceStore::SetInt(OpenKey(skin.skinID), skin.isOpen ? 1 : 0);
    SaveCurrSkin();
}

// Returns the list's own entry, so a change made through the pointer is seen by the other methods;
// null for an unknown id.
SkinData* SkinsController::GetDataByID(int32_t id) {
    for (SkinData& skin : skinDatas)
        if (skin.skinID == id)
            return &skin;
    return nullptr;
}

// Only an affordable hat not yet bought is sold: a press that slips past the greyed button must neither
// take coins the bag lacks nor charge twice for one hat.
void SkinsController::Buy(int32_t id) {
    SkinData* skin = GetDataByID(id);
    // The bag is asked at the moment of the press, since `canBuy` may be older than the last
    // change of coins.
    LootContainer* bag = Bag();
    if (skin == nullptr || skin->isOpen || bag == nullptr ||
        !bag->EnoughtLoot(LootData::LootType::Coin_1, skin->price))
        return;
    // A refresh set off by the withdrawal still sees the hat as not bought; OpenSkin brings
    // everything up to date afterwards.
    bag->WithdrawLoot(LootData::LootType::Coin_1, skin->price, true);
    OpenSkin(*skin);
}

void SkinsController::TestBuy(int32_t id) {
    SkinData* skin = GetDataByID(id);
    if (skin != nullptr && !skin->isOpen)
        OpenSkin(*skin);
}

// Shared by real and test purchases. The bought flag is set first because the arrows and the bonus
// both read it, and `canBuy` is renewed before the buttons show it. Equipping skips its own button
// update, as one follows here.
void SkinsController::OpenSkin(SkinData& skinData) {
    SaveOpenSkin(skinData);
    EquipSkin(skinData.skinID, false);
    UpdateAllCanBuyDatas();
    UpdateHelpArrows();
    UpdateAllButtons();
    UpdateHPBonus();
}

// An unknown id leaves the worn hat as it is. The new choice is stored before the buttons are
// updated, since they compare against `currSkinData`.
void SkinsController::EquipSkin(int32_t skinID, bool updateButtons) {
    SkinData* skin = GetDataByID(skinID);
    if (skin == nullptr)
        return;
    hasSkin = true;
    currSkinData = skin;
    SaveCurrSkin();
    if (updateButtons)
        UpdateAllButtons();
    EquipSkin();
}

void SkinsController::EquipSkin() {
    if (hasSkin && PlayerHatsController::instance)
        PlayerHatsController::instance->OnHatEquip(currSkinData->skinID);
}

void SkinsController::UpdateHPBonus() {
    // Summed afresh from zero, so repeated calls do not add up. Bought hats of 10 and 25 give 35,
    // whichever hat is worn; with a start of 100 the line shows 135 and (+35).
    totalHPBonus = 0;
    for (const SkinData& skin : skinDatas)
        if (skin.isOpen)
            totalHPBonus += skin.plusHPValue;
    SetPlayerHPBonus();
    const PlayerHealth* health = PlayerHealth::instance;
    const float startHealth = health ? health->startHealth : kStartHealth;
    ShopView::SetText(bonusText,
                      BonusText(startHealth + static_cast<float>(totalHPBonus), startHealth, totalHPBonus));
}

void SkinsController::SetPlayerHPBonus() const {
    if (PlayerHealth* health = PlayerHealth::instance)
        health->SetNewHPBonus(totalHPBonus);
}

std::string SkinsController::BonusText(float totalHealth, float startHealth, int32_t totalHPBonus) {
    // Without a bonus the line is the plain total, with neither colours nor brackets.
    if (totalHPBonus <= 0)
        return "HP: " + ShortFloat(totalHealth);
    return "<color=white>HP: " + ShortFloat(totalHealth) + "</color><color=green>(+" +
           ShortFloat(totalHealth - startHealth) + ")</color>";
}

// Without a bag no hat counts as affordable.
void SkinsController::UpdateAllCanBuyDatas() {
    const LootContainer* bag = Bag();
    for (SkinData& skin : skinDatas)
        skin.canBuy = bag != nullptr && bag->EnoughtLoot(LootData::LootType::Coin_1, skin.price);
}

void SkinsController::WriteSkinButtons() {
    // Passing true also finds buttons on hidden objects, so the panel need not be open.
    skinButtons = buttonsTransform ? buttonsTransform->gameObject->GetComponentsInChildren<SkinButton>(true)
                                   : std::vector<SkinButton*>{};
}

void SkinsController::UpdateAllButtons() {
    // Buttons and hats are paired by position, not by id: the third button shows the third hat.
    // The button's own `skinID` is what a press sends, so both must be in the same order; surplus
    // entries on either side are left out.
    for (size_t i = 0; i < skinDatas.size() && i < skinButtons.size(); ++i) {
        const SkinData& skin = skinDatas[i];
        const bool equiped = hasSkin && skin.skinID == currSkinData->skinID;
        skinButtons[i]->SetData(skin.price, skin.canBuy, skin.isOpen, equiped,
                                "HP +" + std::to_string(skin.plusHPValue));
    }
}

void SkinsController::SetIndicators() {
    World* world = CurrentWorld();
    uIIndicators = ShopIndicators::Create(world ? world->hatsUpgradeArrows.get() : nullptr,
                                          UIIndicatorsController::IndicatorType::HatsUpgrade);
}

// Asks the bag directly rather than reading `canBuy`, which is not renewed by coin changes while
// the panel is closed.
bool SkinsController::CanBuyAny() const {
    const LootContainer* bag = Bag();
    for (const SkinData& skin : skinDatas)
        if (!skin.isOpen && bag != nullptr && bag->EnoughtLoot(LootData::LootType::Coin_1, skin.price))
            return true;
    return false;
}

void SkinsController::UpdateHelpArrows() {
    const bool show = CanBuyAny();
    // The world's help arrows must be switched before the indicators, because an indicator is
    // shown only if its arrow is already active in the scene.
    if (World* world = CurrentWorld())
        world->SetActiveHatsUpgradeHelpArrows(show);
    SetActiveIndicators(show);
}

void SkinsController::SetActiveIndicators(bool value) {
    ShopIndicators::SetActive(uIIndicators, value);
}

void SkinsController::LootContainer_onLootChanged(const LootContainerData& obj, bool) {
    if (obj.lootType != LootData::LootType::Coin_1)
        return;
    // While the panel is closed only the arrows follow the coins; onUIOpen renews the entries when
    // the hat panel opens.
    const bool panelOpen = UpgradeUIController::instance && UpgradeUIController::instance->isActive;
    if (panelOpen)
        UpdateAllCanBuyDatas();
    UpdateHelpArrows();
    if (panelOpen)
        UpdateAllButtons();
}

void SkinsController::onUIOpen(UpgradeUIController::UpgradeUIType upgradeUIType) {
    if (upgradeUIType != UpgradeUIController::UpgradeUIType::Hats)
        return;
    UpdateAllCanBuyDatas();
    UpdateAllButtons();
}

// Indicators depend on which help arrows are active in the scene, so they are worked out again
// once a room opens.
void SkinsController::CurrentWorld_onRoomOpen(Room&) {
    UpdateHelpArrows();
}

// A second Init must not leave the first subscriptions behind.
void SkinsController::Subscribe() {
    Unsubscribe();
    // The sources are remembered so that Unsubscribe reaches the very objects subscribed to, even
    // if the current world or bag has changed since.
    subscribedBag_ = Bag();
    if (LootContainer* bag = subscribedBag_.get()) {
        lootToken_ = bag->onLootChanged.Subscribe(
            [this](const LootContainerData& obj, bool saved) { LootContainer_onLootChanged(obj, saved); });
        // The bag loads its saved amounts after the world set-up: the entries and arrows look again then.
        loadedToken_ = bag->onLootLoaded.Subscribe([this] {
            UpdateAllCanBuyDatas();
            UpdateAllButtons();
            UpdateHelpArrows();
        });
    }
    subscribedPanels_ = UpgradeUIController::instance;
    if (UpgradeUIController* panels = subscribedPanels_.get())
        panelToken_ =
            panels->onUIOpen.Subscribe([this](UpgradeUIController::UpgradeUIType type) { onUIOpen(type); });
    subscribedWorld_ = CurrentWorld();
    if (World* world = subscribedWorld_.get())
        roomToken_ = world->onRoomOpen.Subscribe([this](Room& room) { CurrentWorld_onRoomOpen(room); });
}

// A source that no longer exists reads as null and is skipped. Clearing the references at the end
// makes a second call harmless, and Subscribe can call this before anything was subscribed.
void SkinsController::Unsubscribe() {
    if (LootContainer* bag = subscribedBag_.get()) {
        bag->onLootChanged.Unsubscribe(lootToken_);
        bag->onLootLoaded.Unsubscribe(loadedToken_);
    }
    if (UpgradeUIController* panels = subscribedPanels_.get())
        panels->onUIOpen.Unsubscribe(panelToken_);
    if (World* world = subscribedWorld_.get())
        world->onRoomOpen.Unsubscribe(roomToken_);
    subscribedBag_ = nullptr;
    subscribedPanels_ = nullptr;
    subscribedWorld_ = nullptr;
}
