/*
 * Connects the shop panels to the game logic. Build has the panels made first, then creates the
 * panel controller, the upgrades shop and the hat shop and hands each its part of the returned
 * pointers. A press on a row's buy button goes to its Upgrade, whose onUpgrade event passes the
 * new level on to the WeaponsController. The bag and the WeaponsController are looked up in the
 * scene, so they need to exist before this runs.
 */
#include "scene/ShopSceneBuilder.h"

#include "combat/WeaponsController.h"
#include "components/CharacterLook.h"
#include "components/CharacterRig.h"
#include "loot/LootContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/UIButton.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/GameContent.h"
#include "scene/HatBuilder.h"
#include "scene/ShopPanelBuilder.h"
#include "ui/ClickableButton.h"
#include "upgrades/SkinsController.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradesController.h"

namespace {

// Row i belongs to upgrade i, so rows needs at least as many elements as upgrades. Build meets
// this by making both from the same table.
void BuildUpgrades(Scene& scene, UpgradesController& shop, const std::vector<UpgradeContent>& upgrades,
                   const std::vector<UpgradeButton*>& rows) {
    for (size_t i = 0; i < upgrades.size(); ++i) {
        auto* upgrade = scene.CreateObject("Upgrade", shop.gameObject)->AddComponent<Upgrade>();
        upgrade->key = upgrades[i].key;
        upgrade->weaponType = upgrades[i].weaponType;
        // Copying by range lets each price convert to the element type of the target list.
        upgrade->prices.assign(upgrades[i].prices.begin(), upgrades[i].prices.end());
        upgrade->upgradeButton = rows[i];
        const WeakRef<Upgrade> owner(upgrade);
        // The view stores the UIButton, and the ClickableButton is fetched from the same object
        // without a null check, so a row's button must carry both.
        rows[i]->upgradeButton->GetComponent<ClickableButton>()->OnClick.AddListener([owner] {
            if (owner)
                owner->BuyUpgrade();
        });
        // The controller is looked up at the time of the purchase, so the listener keeps no
        // pointer to it.
        upgrade->onUpgrade.AddListener([](WeaponType type, int32_t level) {
            if (WeaponsController::instance)
                WeaponsController::instance->OnWeaponUpgraded(type, level);
        });
    }
}

void BuildSkins(SkinsController& skins, const std::vector<HatContent>& hats,
                const ShopPanelBuilder::Panels& panels) {
    for (size_t id = 0; id < hats.size(); ++id) {
        SkinData& skin = skins.skinDatas.emplace_back();
        // The same index that BuildHatCell stores in the cell, so table order ties data and button
        // together.
        skin.skinID = static_cast<int32_t>(id);
        skin.plusHPValue = hats[id].plusHPValue;
        // The hat reader rejects negative prices, which would wrap around in this cast.
        skin.price = static_cast<uint64_t>(hats[id].price);
    }
    skins.buttonsTransform = panels.buttonsTransform;
    skins.bonusText = panels.bonusText;
}

}  // namespace

void ShopSceneBuilder::Build(Scene& scene, const GameContent& content, GameObject& player) {
    const ShopPanelBuilder::Panels panels = ShopPanelBuilder::Build(scene, content.upgrades, content.hats);
    GameObject* shops = scene.CreateObject(kShopsObject);
    auto* ui = shops->AddComponent<UpgradeUIController>();
    ui->weaponsCanvasAnims = panels.weaponsCanvasAnims;
    ui->hatsCanvasAnims = panels.hatsCanvasAnims;

    auto* upgrades = scene.CreateObject("UpgradesController", shops)->AddComponent<UpgradesController>();
    upgrades->lootContainer = ContentSceneBuilder::PlayerBag(scene);
    BuildUpgrades(scene, *upgrades, content.upgrades, panels.upgradeButtons);
    // The weapons shop starts once the world set-up has loaded the weapon levels.
    if (GameObject* weaponsObject = scene.Find("WeaponsController"))
        if (auto* weapons = weaponsObject->GetComponent<WeaponsController>())
            weapons->onInit.AddListener([shop = WeakRef<UpgradesController>(upgrades)] {
                if (shop)
                    shop->Init();
            });

    auto* skins = shops->AddComponent<SkinsController>();
    BuildSkins(*skins, content.hats, panels);
    // Without a rig or a torso the hats are not built, yet the hat shop itself still is. The head
    // size comes from a default CharacterLook.
    if (const auto* rig = player.GetComponent<CharacterRig>(); rig && rig->torso)
        HatBuilder::Build(scene, *rig->torso->gameObject, CharacterLook{}.headSize, content.hats);
}
