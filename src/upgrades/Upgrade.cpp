/*
 * Keeps one weapon's purchased level and sells the next one against the bag's coins. Init loads
 * the level and derives from it the top-level flag, the world's limit, the price and whether the
 * bag can pay, then shows these on the button and subscribes to the bag. A purchase raises and
 * saves the level first, then runs the same derivations again and announces the result through
 * onUpgrade. Coin changes in the bag refresh affordability, which UpgradesController reads to
 * decide on its help arrows.
 */
#include "upgrades/Upgrade.h"

#include <algorithm>
#include <limits>

#include "combat/WeaponsController.h"
#include "core/World.h"
#include "core/WorldGlobalSettings.h"
#include "core/WorldsController.h"
#include "loot/LootContainer.h"
#include "platform/math/MathUtil.h"
#include "platform/store/PreferenceStore.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradesController.h"

namespace {

LootContainer* Bag() {
    return UpgradesController::instance ? UpgradesController::instance->lootContainer.get() : nullptr;
}

const WorldGlobalSettings* CurrentWorldSettings() {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    return world ? world->worldGlobalSettings.get() : nullptr;
}

}  // namespace

// The order matters: the flags and the price are worked out from the loaded level, affordability
// needs the price, and the button shows all of them. Listeners of onInit therefore receive the
// saved level.
void Upgrade::Init() {
    LoadLevel();
    UpdateLast();
    CheckStageMaxLevel();
    UpdatePrice();
    CheckActiveButton();
    SetButtonData();
    onInit.Invoke(weaponType, level);
    SubscribeToBag();
}

// A second Init (the scene's wiring run twice) must not leave a first subscription behind.
void Upgrade::SubscribeToBag() {
    UnsubscribeFromBag();
    subscribedBag_ = Bag();
    if (LootContainer* bag = subscribedBag_.get())
        lootToken_ = bag->onLootChanged.Subscribe(
            [this](const LootContainerData& obj, bool saved) { LootContainer_onLootChanged(obj, saved); });
}

// The token belongs to the bag remembered at subscription, which need not be the one Bag() returns
// now. Clearing the reference makes a repeated call harmless.
void Upgrade::UnsubscribeFromBag() {
    if (LootContainer* bag = subscribedBag_.get())
        bag->onLootChanged.Unsubscribe(lootToken_);
    subscribedBag_ = nullptr;
}

void Upgrade::OnDestroy() {
    UnsubscribeFromBag();
}

// With nothing saved, the weapon's own level counts, or 0 if the weapon isn't found.
void Upgrade::LoadLevel() {
    WeaponsController* weapons = WeaponsController::instance;
    const WeaponData* data = weapons ? weapons->GetWeaponDataByType(weaponType) : nullptr;
    const int32_t fallback = data ? data->weaponLevel : 0;
    const int32_t saved = PreferenceStore::GetInt(key, fallback);
    // A damaged save (a negative level) falls back to the weapon's own level.
    level = saved >= 0 ? saved : fallback;
}

void Upgrade::SaveLevel() const {
    PreferenceStore::SetInt(key, level);
}

// With three prices, levels 0 to 2 still have a price to pay and level 3 is the top.
void Upgrade::UpdateLast() {
    isLastUpgrade = level == static_cast<int32_t>(prices.size());
}

// Starts from "limit reached", so a missing world or a weapon without a limit entry blocks the
// sale. With maxLvl 3, level 2 can still be raised and level 3 can't. If several entries match,
// the last decides.
void Upgrade::CheckStageMaxLevel() {
    isStageMaxLevel = true;
    const WorldGlobalSettings* settings = CurrentWorldSettings();
    if (settings == nullptr)
        return;
    for (const UpgradeLimitSettings& limit : settings->worldUpgradesLimitsSettings.upgradeLimitSettings)
        if (limit.weaponType == weaponType)
            isStageMaxLevel = level >= limit.maxLvl;
}

void Upgrade::UpdatePrice() {
    if (prices.empty()) {
        currentPrice = 0;
        return;
    }
    // The index is clamped to the list: with prices 10, 20, 30, level 1 costs 20, and level 3
    // keeps showing 30 rather than reading past the end.
    const size_t index = std::min(static_cast<size_t>(std::max(level, 0)), prices.size() - 1);
    currentPrice = prices[index];
}

// Covers the coins alone; the world's limit and the top level are tested separately wherever
// canBuy is used.
void Upgrade::CheckActiveButton() {
    const LootContainer* bag = Bag();
    canBuy = bag != nullptr && bag->EnoughtLoot(LootData::LootType::Coin_1, currentPrice);
}

const WeaponLevelData* Upgrade::NextLevelData() const {
    WeaponsController* weapons = WeaponsController::instance;
    const WeaponData* data = weapons ? weapons->GetWeaponDataByType(weaponType) : nullptr;
    if (data == nullptr || data->weaponLevelDatas.empty())
        return nullptr;
    const size_t count = data->weaponLevelDatas.size();
    // Entry L describes level L + 1, so level 0 yields the first entry. At or beyond the count the
    // last entry is repeated.
    return &data->weaponLevelDatas[std::min(static_cast<size_t>(std::max(level, 0)), count - 1)];
}

int32_t Upgrade::DamagePerSecond(const WeaponLevelData& levelData) {
    // Written as a negation so that a NaN delay is refused along with zero and negative ones.
    // Otherwise damage 5, delay 2 and one shot make 2.5, which rounds to 2.
    if (!(levelData.shootDelay > 0.0f))
        return 0;
    const float dps = static_cast<float>(levelData.damage) / levelData.shootDelay *
                      static_cast<float>(levelData.shotsCount);
    return MathUtil::RoundToInt(dps);
}

void Upgrade::SetButtonData() {
    if (upgradeButton == nullptr)
        return;
    const WeaponLevelData* next = NextLevelData();
    // The "next world" sign is held back at the top level, so it never shows together with the
    // "maxed" one.
    upgradeButton->SetData(NextLevelNumber(), currentPrice, next ? DamagePerSecond(*next) : 0,
                           next ? next->weaponSprite : std::string(), canBuy && !isStageMaxLevel,
                           isLastUpgrade, !isLastUpgrade && isStageMaxLevel);
}

// A damaged save may hold the largest level there is; it stays there instead of wrapping round.
int32_t Upgrade::NextLevelNumber() const {
    return level < std::numeric_limits<int32_t>::max() ? level + 1 : level;
}

void Upgrade::RaiseLevel() {
    level = NextLevelNumber();
    SaveLevel();
}

void Upgrade::BuyUpgrade() {
    // The button is only pressable while affordable; a press that slips past it must not take coins the
    // bag does not hold or sell past the world's limit.
    CheckActiveButton();
    if (!canBuy || isStageMaxLevel || isLastUpgrade)
        return;
    // currentPrice still holds the price of the level being bought, because only ShowRaisedLevel
    // moves it on. Calling that before the withdrawal would charge the following level's price.
    RaiseLevel();
    if (LootContainer* bag = Bag())
        bag->WithdrawLoot(LootData::LootType::Coin_1, currentPrice, true);
    // The other weapons' entries are refreshed afterwards too, since the coins just spent may have
    // made them unaffordable.
    ShowRaisedLevel();
    if (UpgradesController::instance)
        UpgradesController::instance->UpdateButtonsOnUIOpen();
}

// Takes no coins and checks neither the world's limit nor the top level.
void Upgrade::TestBuyUpgrade() {
    RaiseLevel();
    ShowRaisedLevel();
}

// After a level rise: the next price and what it shows, and the weapons are handed the new level.
void Upgrade::ShowRaisedLevel() {
    UpdateLast();
    CheckStageMaxLevel();
    UpdatePrice();
    CheckActiveButton();
    UpdateHelpArrows();
    SetButtonData();
    onUpgrade.Invoke(weaponType, level);
}

// The price is left alone because it depends on the level, while the world's limit and the bag may
// have changed since the last look.
void Upgrade::OnUIOpen() {
    UpdateLast();
    CheckStageMaxLevel();
    CheckActiveButton();
    SetButtonData();
}

void Upgrade::UpdateHelpArrows() {
    if (UpgradesController::instance)
        UpgradesController::instance->UpdateHelpArrows();
}

void Upgrade::LootContainer_onLootChanged(const LootContainerData& obj, bool) {
    if (obj.lootType != LootData::LootType::Coin_1)
        return;
    const bool panelOpen = UpgradeUIController::instance && UpgradeUIController::instance->isActive;
    // Must come before the arrows, which read canBuy from every upgrade. The button itself waits
    // for OnUIOpen if no panel is open.
    CheckActiveButton();
    UpdateHelpArrows();
    if (panelOpen)
        SetButtonData();
}
