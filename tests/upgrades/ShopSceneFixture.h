/*
 * Assembles a complete shop scene for tests: content and level limits are filled in SetUp,
 * BuildScene turns them into objects, one frame lets the bag load, and StartShops initialises the
 * weapons and then the hats. Tests that need another set-up change content or limits between SetUp
 * and the build. Afterwards they reach the controllers through the static accessors, which read
 * each controller's instance, and the world's objects through the pointers that BuildScene fills
 * in.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/WeaponsController.h"
#include "core/World.h"
#include "core/WorldGlobalSettings.h"
#include "core/WorldsController.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "player/HelpArrow.h"
#include "player/HelpArrows.h"
#include "player/PlayerHealth.h"
#include "scene/ContentSceneBuilder.h"
#include "scene/GameContent.h"
#include "scene/HatBuilder.h"
#include "scene/HealthBarBuilder.h"
#include "scene/HelpArrowBuilder.h"
#include "scene/IndicatorsBuilder.h"
#include "scene/ShopSceneBuilder.h"
#include "support/StoreSceneFixture.h"
#include "ui/UIIndicator.h"
#include "upgrades/SkinsController.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradesController.h"

// The shops as the game builds them (panels, controllers, hats on a head), over a hand-made world:
// the bag, two weapon kinds (Gun from level 1, MicroSMG not owned) with three levels each, one world with
// the limits a test sets and a help arrow to each shop. StartShops() does what the world set-up does.
class ShopSceneFixture : public StoreSceneFixture {
  protected:
    using UpgradeUIType = UpgradeUIController::UpgradeUIType;
    using LootType = LootData::LootType;

    // The same keys are given to the two upgrades in SetUp, so a test can name an upgrade's key
    // without repeating the text.
    static constexpr const char* kGunKey = "UpgradeLevel Gun";
    static constexpr const char* kSmgKey = "UpgradeLevel MicroSMG";

    // Gun levels: (damage, delay, shots) 10/0.5/2 = 40 per s, 5/2/1 = 2.5, 7/2/1 = 3.5.
    static WeaponData Weapon(WeaponType type, int32_t defaultLevel) {
        // Both weapon kinds share these three levels and differ only in type and starting level.
        // The second level is much weaker than the first, so a higher level does not mean more
        // damage per second here.
        WeaponData data;
        data.weaponType = type;
        data.weaponLevel = defaultLevel;
        data.weaponLevelDatas = {
            {.weaponSprite = "pistol", .shootDelay = 0.5f, .damage = 10, .shotsCount = 2},
            {.weaponSprite = "smg", .shootDelay = 2.0f, .damage = 5, .shotsCount = 1},
            {.weaponSprite = "rifle", .shootDelay = 2.0f, .damage = 7, .shotsCount = 1}};
        return data;
    }

    void SetUp() override {
        StoreSceneFixture::SetUp();
        // The order matters: Gun() and Smg() pick the upgrades by position, 0 and 1.
        content.upgrades = {{WeaponType::Gun, kGunKey, {10, 20, 30}},
                            {WeaponType::MicroSMG, kSmgKey, {50, 60, 70}}};
        // The two numbers grow with the id, so each hat can be told apart by them: id 0 has 10 and
        // 100, id 5 has 60 and 600.
        for (int32_t id = 0; id < 6; ++id)
            content.hats.push_back(
                {static_cast<HatStyle>(id), glm::vec3(0.5f), 10 * (id + 1), 100 * (id + 1)});
        // Default limits; a test that wants others has to set them before the scene is built,
        // because BuildScene hands them to the world's settings.
        limits = {{WeaponType::Gun, 2}, {WeaponType::MicroSMG, 1}};
    }

    void BuildShops() {
        BuildScene();
        RunFrames(1);  // the bag loads
    }

    // The scene before its first frame: the bag has not loaded yet.
    void BuildScene() {
        Build([&](Scene& s) {
            auto* loot = s.CreateObject("LootController")->AddComponent<LootController>();
            for (LootType kind : {LootType::Coin_1, LootType::Brick_1})
                loot->lootDatas.emplace_back().lootType = kind;
            bag = s.CreateObject(ContentSceneBuilder::kPlayerBagObject)->AddComponent<LootContainer>();
            bag->key = "bag";
            weapons = s.CreateObject("WeaponsController")->AddComponent<WeaponsController>();
            weapons->weaponDatas = {Weapon(WeaponType::Gun, 1), Weapon(WeaponType::MicroSMG, 0)};
            // Counts how often the weapons report that they are initialised, so a test can check
            // it through weaponsLoaded.
            weapons->onInit.AddListener([this] { ++weaponsLoaded; });
            worlds = s.CreateObject("Worlds")->AddComponent<WorldsController>();
            GameObject* worldObject = s.CreateObject("Yard", worlds->gameObject);
            world = worldObject->AddComponent<World>();
            world->worldName = "Yard";
            auto* settings = worldObject->AddComponent<WorldGlobalSettings>();
            settings->worldUpgradesLimitsSettings.upgradeLimitSettings = limits;
            world->worldGlobalSettings = settings;
            // The two arrows stand on opposite sides of the world's origin, 5 units to each side.
            world->weaponsUpgradeArrows = HelpArrowBuilder::Build(s, *worldObject, "WeaponArrows", {5, 0, 0});
            world->hatsUpgradeArrows = HelpArrowBuilder::Build(s, *worldObject, "HatArrows", {-5, 0, 0});
            GameObject* interface = s.CreateObject("Interface");
            interface->AddComponent<Canvas>();
            GameObject* player = s.CreateObject("Player");
            auto* health = player->AddComponent<PlayerHealth>();
            // The bar is assigned by hand, since the player here is put together from single
            // parts.
            health->healthBar = HealthBarBuilder::Build(s, *player, 2.5f, HealthBarBuilder::kEnemyFillColor);
            GameObject* torso = s.CreateObject("Torso", player);
            // The hats hang on the torso, and they come from the same content that the shop is
            // built from below.
            HatBuilder::Build(s, *torso, 0.44f, content.hats);
            IndicatorsBuilder::Build(s, *interface);
            ShopSceneBuilder::Build(s, content, *player);
        });
        // The current world is chosen directly instead of being loaded, and it has to be set
        // before StartShops runs.
        worlds->currentWorld = world;
    }

    // The world set-up: the weapon levels (which start the weapons shop), then the hats.
    void StartShops() {
        weapons->Init();
        SkinsController::instance->Init();
    }

    void BuildAndStart(uint64_t coins = 0) {
        BuildShops();
        // The coins go in after the frame in which the bag loads and before the shops start, so
        // the shops begin with this balance. With 0 the bag is left without a coin entry from
        // here.
        if (coins > 0)
            bag->AddLoot(LootType::Coin_1, coins);
        StartShops();
    }

    static UpgradesController& Shop() { return *UpgradesController::instance; }
    static SkinsController& Hats() { return *SkinsController::instance; }
    static UpgradeUIController& Panels() { return *UpgradeUIController::instance; }
    // at() throws when the shop has fewer upgrades than expected, where plain indexing would be
    // undefined behaviour.
    static Upgrade& Gun() { return *Shop().upgrades.at(0); }
    static Upgrade& Smg() { return *Shop().upgrades.at(1); }
    uint64_t Coins() const {
        // A bag that has no entry for coins counts as holding 0.
        const auto entry = bag->GetContainerLootData(LootType::Coin_1);
        return entry ? entry->amount : 0;
    }
    static bool ArrowShown(const HelpArrows* arrows) {
        // Looks at the first arrow only and needs the list to be non-empty.
        return arrows->helpArrows.front()->gameObject->activeSelf();
    }
    // Every indicator of the shop shows exactly when expected.
    static bool IndicatorsShown(const std::vector<UIIndicator*>& indicators) {
        // An empty list gives false, so a shop that made no indicators cannot pass as showing
        // them. A mix of shown and hidden also gives false, so false alone does not prove that all
        // are hidden.
        bool all = !indicators.empty();
        for (const UIIndicator* indicator : indicators)
            all = all && indicator->gameObject->activeSelf();
        return all;
    }

    GameContent content;
    std::vector<UpgradeLimitSettings> limits;
    // These point at components that belong to the scene: null until BuildScene runs, and no
    // longer valid once that scene is gone.
    LootContainer* bag = nullptr;
    WeaponsController* weapons = nullptr;
    WorldsController* worlds = nullptr;
    World* world = nullptr;
    int weaponsLoaded = 0;
};
