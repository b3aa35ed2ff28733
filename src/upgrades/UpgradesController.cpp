/*
 * Runs the weapons shop as a whole: it gathers the upgrade entries, starts them, and keeps their
 * buttons and the arrows to the shop up to date. Init builds everything before subscribing to the
 * panels, the world's rooms and the bag's loading. From then on those events lead to two
 * refreshes, one going through the entries and one through the arrows. The arrows rely on flags
 * held by the entries, so the entries have to be refreshed first.
 */
#include "upgrades/UpgradesController.h"

#include <array>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/LootContainer.h"
#include "platform/store/PreferenceStore.h"
#include "player/HelpArrow.h"
#include "player/HelpArrows.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"
#include "upgrades/ShopIndicators.h"
#include "upgrades/Upgrade.h"

namespace {

World* CurrentWorld() {
    return WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
}

}  // namespace

void UpgradesController::Awake() {
    RegisterInstance();
}

void UpgradesController::OnDestroy() {
    Unsubscribe();
}

// Each upgrade needs its own Init before the arrows are judged, as that is where canBuy and the
// limit flags are first worked out. The indicators must exist before UpdateHelpArrows can switch
// them.
void UpgradesController::Init() {
    CollectUpgrades();
    for (Upgrade* upgrade : upgrades)
        upgrade->Init();
    CreateIndicators();
    UpdateHelpArrows();
    GrantTestLevels();
    Subscribe();
}

void UpgradesController::CollectUpgrades() {
    // Emptied first so that a second Init doesn't list the same children twice.
    upgrades.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* upgrade = transform().GetChild(i)->gameObject->GetComponent<Upgrade>())
            upgrades.push_back(upgrade);
}

void UpgradesController::CreateIndicators() {
    World* world = CurrentWorld();
    uIIndicators = ShopIndicators::Create(world ? world->weaponsUpgradeArrows.get() : nullptr,
                                          UIIndicatorsController::IndicatorType::WeaponUpgrade);
}

void UpgradesController::GrantTestLevels() {
    // The saved mark is what limits the grant to once per save; it is written before the levels
    // are handed out.
    if (!test || PreferenceStore::GetInt(kTestKey, 0) != 0)
        return;
    PreferenceStore::SetInt(kTestKey, 1);
    constexpr std::array<int, 4> kTestLevels{4, 5, 3, 2};
    // Levels go out by child order: the first upgrade rises four times, the second five. With only
    // two upgrades the remaining numbers are unused. Each rise saves its level and informs the
    // weapons.
    for (size_t i = 0; i < kTestLevels.size() && i < upgrades.size(); ++i)
        for (int times = 0; times < kTestLevels[i]; ++times)
            upgrades[i]->TestBuyUpgrade();
}

// A second Init must not leave the first subscriptions behind.
void UpgradesController::Subscribe() {
    Unsubscribe();
    subscribedPanels_ = UpgradeUIController::instance;
    if (UpgradeUIController* panels = subscribedPanels_.get())
        panelToken_ = panels->onUIOpen.Subscribe(
            [this](UpgradeUIController::UpgradeUIType type) { UpdateButtonsOnUIOpen(type); });
    // The world is remembered because the current one may be another by the time of unsubscribing,
    // and the token is valid only for the world that issued it.
    subscribedWorld_ = CurrentWorld();
    if (World* world = subscribedWorld_.get())
        roomToken_ = world->onRoomOpen.Subscribe([this](Room& room) { CurrentWorld_onRoomOpen(room); });
    // The bag loads its saved amounts after the world set-up: the entries and arrows look again then.
    subscribedBag_ = lootContainer;
    if (LootContainer* bag = subscribedBag_.get())
        loadedToken_ = bag->onLootLoaded.Subscribe([this] {
            // Buttons before arrows: OnUIOpen renews canBuy from the loaded amounts, and
            // UpdateHelpArrows then reads it.
            UpdateButtonsOnUIOpen();
            UpdateHelpArrows();
        });
}

void UpgradesController::Unsubscribe() {
    if (UpgradeUIController* panels = subscribedPanels_.get())
        panels->onUIOpen.Unsubscribe(panelToken_);
    if (World* world = subscribedWorld_.get())
        world->onRoomOpen.Unsubscribe(roomToken_);
    if (LootContainer* bag = subscribedBag_.get())
        bag->onLootLoaded.Unsubscribe(loadedToken_);
    subscribedPanels_ = nullptr;
    subscribedWorld_ = nullptr;
    subscribedBag_ = nullptr;
}

void UpgradesController::SaveAll() const {
    for (const Upgrade* upgrade : upgrades)
        upgrade->SaveLevel();
}

void UpgradesController::UpdateButtonsOnUIOpen() {
    for (Upgrade* upgrade : upgrades)
        upgrade->OnUIOpen();
}

// The panel event also fires for hats, which don't concern these entries.
void UpgradesController::UpdateButtonsOnUIOpen(UpgradeUIController::UpgradeUIType upgradeUIType) {
    if (upgradeUIType == UpgradeUIController::UpgradeUIType::Weapons)
        UpdateButtonsOnUIOpen();
}

bool UpgradesController::CanBuyAny() const {
    // Being able to pay isn't enough: an upgrade at its top level or at the world's limit must not
    // call the player to the shop.
    for (const Upgrade* upgrade : upgrades)
        if (upgrade->canBuy && !upgrade->isLastUpgrade && !upgrade->isStageMaxLevel)
            return true;
    return false;
}

// The world's arrows go on before the indicators and off after them, so within this method the
// indicators are switched while the arrows are active. With no world only the indicators change.
void UpgradesController::UpdateHelpArrows() {
    World* world = CurrentWorld();
    const bool show = CanBuyAny();
    if (show && world != nullptr)
        world->SetActiveWeaponsUpgradeHelpArrows(true);
    SetActiveIndicators(show);
    if (!show && world != nullptr)
        world->SetActiveWeaponsUpgradeHelpArrows(false);
}

void UpgradesController::SetActiveIndicators(bool value) {
    ShopIndicators::SetActive(uIIndicators, value);
}

void UpgradesController::CurrentWorld_onRoomOpen(Room&) {
    UpdateHelpArrows();
}
