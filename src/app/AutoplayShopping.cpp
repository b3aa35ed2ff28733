/*
 * Decides what the bot should buy, where to walk for it, and carries out the purchase. ShopToVisit
 * picks a spot, WhileWorthIt gives a condition to re-check on the way, and BuyFromOpenPanel buys
 * once a panel is active. All three rest on UpgradeToBuy and HatToBuy, so walking and buying
 * follow the same test of what is affordable. That test compares prices with the bag's coins less
 * what the cheapest drop area near `from` still asks.
 */
#include "app/AutoplayShopping.h"

#include "app/AutoplayRoomGoals.h"
#include "loot/LootContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/UIButton.h"
#include "scene/ShopSpotsBuilder.h"
#include "upgrades/SkinButton.h"
#include "upgrades/SkinsController.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeUIInstance.h"
#include "upgrades/UpgradesController.h"

namespace {

using UpgradeUIType = UpgradeUIController::UpgradeUIType;

uint64_t CoinsInBag() {
    const UpgradesController* shop = UpgradesController::instance;
    const LootContainer* bag = shop ? shop->lootContainer.get() : nullptr;
    // A missing shop, bag or coin entry all read as 0 coins.
    const auto entry = bag ? bag->GetContainerLootData(LootData::LootType::Coin_1) : nullptr;
    return entry ? entry->amount : 0;
}

GameObject* Spot(const char* name) {
    const UpgradesController* shop = UpgradesController::instance;
    // The search runs in the scene that holds the shop controller, and a spot that is found but
    // hidden counts as absent.
    GameObject* spot = shop ? shop->gameObject->scene().Find(name) : nullptr;
    return spot && spot->activeInHierarchy() ? spot : nullptr;
}

// The coins beyond what the next room still asks for: the cheapest of the showing drop areas.
uint64_t SpareCoins(const glm::vec3& from, float radius) {
    const uint64_t coins = CoinsInBag();
    const uint64_t asked =
        AutoplayRoomGoals::CoinsForTheNextRoom(AutoplayRoomGoals::DropAreasToPay(from, radius));
    // The comparison guards an unsigned subtraction: 500 coins with 300 asked leaves 200, while
    // 200 with 300 asked gives 0 instead of wrapping round.
    return coins > asked ? coins - asked : 0;
}

bool WantsFrom(const GameObject& spot, const glm::vec3& from, float radius) {
    // Every name other than the weapon shop's is treated as the hat shop, so a third kind of shop
    // would need its own branch here.
    if (spot.name == ShopSpotsBuilder::kWeaponShopObject)
        return AutoplayShopping::UpgradeToBuy(from, radius) != nullptr;
    return AutoplayShopping::HatToBuy(from, radius) != nullptr;
}

// A tap on the button: it fires only while it can be pressed.
void Press(UIButton* button) {
    if (button != nullptr && button->interactable && button->gameObject->activeInHierarchy())
        button->onClick.Invoke();
}

std::optional<AutoplayEvent> BuyUpgrade(const glm::vec3& from, float radius) {
    Upgrade* upgrade = AutoplayShopping::UpgradeToBuy(from, radius);
    if (upgrade == nullptr || upgrade->upgradeButton == nullptr)
        return std::nullopt;
    // Price and level are read before the press, so the event reports what was asked for this
    // level even if the press moves them on.
    const uint64_t price = upgrade->currentPrice;
    const int32_t levelBefore = upgrade->level;
    Press(upgrade->upgradeButton->upgradeButton);
    // Press says nothing about its outcome, so a level that has not risen is the sign that nothing
    // was bought.
    if (upgrade->level <= levelBefore)
        return std::nullopt;
    return AutoplayEvent{.kind = AutoplayEvent::Kind::Upgrade,
                         .name = WeaponData::WeaponTypeName(upgrade->weaponType),
                         .amount = price,
                         .level = upgrade->level};
}

std::optional<AutoplayEvent> BuyHat(const glm::vec3& from, float radius) {
    const SkinData* hat = AutoplayShopping::HatToBuy(from, radius);
    if (hat == nullptr)
        return std::nullopt;
    const SkinsController* hats = SkinsController::instance;
    // HatToBuy returns a pointer into skinDatas, so the pointer difference is the hat's index, 2
    // for the third hat. The buttons are matched by that index, which needs both lists in the same
    // order.
    const auto index = static_cast<size_t>(hat - hats->skinDatas.data());
    if (index >= hats->skinButtons.size())
        return std::nullopt;
    Press(hats->skinButtons[index]->upgradeButton);
    // `hat` still points at the live entry, so this reads the state after the press.
    if (!hat->isOpen)
        return std::nullopt;
    return AutoplayEvent{
        .kind = AutoplayEvent::Kind::Hat, .name = std::to_string(hat->skinID), .amount = hat->price};
}

}  // namespace

Upgrade* AutoplayShopping::UpgradeToBuy(const glm::vec3& from, float radius) {
    const UpgradesController* shop = UpgradesController::instance;
    if (shop == nullptr)
        return nullptr;
    const uint64_t spare = SpareCoins(from, radius);
    // List order decides, not price: the first upgrade that passes every test wins, and a price
    // equal to the spare coins is affordable.
    for (Upgrade* upgrade : shop->upgrades)
        if (upgrade->canBuy && !upgrade->isStageMaxLevel && !upgrade->isLastUpgrade &&
            upgrade->currentPrice <= spare)
            return upgrade;
    return nullptr;
}

SkinData* AutoplayShopping::HatToBuy(const glm::vec3& from, float radius) {
    // One hat is enough for the bot: the coins go to the rooms.
    SkinsController* hats = SkinsController::instance;
    if (hats == nullptr || hats->hasSkin)
        return nullptr;
    const uint64_t spare = SpareCoins(from, radius);
    for (SkinData& skin : hats->skinDatas)
        if (!skin.isOpen && skin.price <= spare)
            return &skin;
    return nullptr;
}

// The hat first: one cheap hat's health is worth more to the bot than the next weapon level.
GameObject* AutoplayShopping::ShopToVisit(const glm::vec3& from, float radius) {
    for (const char* name : {ShopSpotsBuilder::kHatShopObject, ShopSpotsBuilder::kWeaponShopObject})
        if (GameObject* spot = Spot(name); spot && WantsFrom(*spot, from, radius))
            return spot;
    return nullptr;
}

std::function<bool()> AutoplayShopping::WhileWorthIt(GameObject& spot, const glm::vec3& from, float radius) {
    // The function may outlive the spot, so it holds a weak reference and turns false once the
    // spot is gone. `from` and `radius` are copied, so the spare coins are judged round the
    // starting point, not where the character has got to.
    return [ref = WeakRef<GameObject>(&spot), from, radius] {
        const GameObject* shop = ref.get();
        return shop && shop->activeInHierarchy() && WantsFrom(*shop, from, radius);
    };
}

std::optional<AutoplayEvent> AutoplayShopping::BuyFromOpenPanel(const glm::vec3& from, float radius) {
    const UpgradeUIController* panels = UpgradeUIController::instance;
    const UpgradeUIInstance* opener = panels ? panels->currUIInstance.get() : nullptr;
    if (opener == nullptr || !panels->isActive)
        return std::nullopt;
    // Any panel type other than Weapons goes to the hat purchase.
    if (opener->upgradeUIType == UpgradeUIType::Weapons)
        return BuyUpgrade(from, radius);
    return BuyHat(from, radius);
}
