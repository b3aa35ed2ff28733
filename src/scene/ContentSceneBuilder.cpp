/*
 * Turns loaded content into scene objects in one fixed order. The loot controller and the player's
 * bag need only the loot tables, so they come first. Building the worlds then yields the rooms,
 * and every later builder takes that same list to fill, so none of them can move above the world
 * step. Loot also stays ahead of the economy, which counts on it being built.
 */
#include "scene/ContentSceneBuilder.h"

#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "scene/ContentPackage.h"
#include "scene/EconomySceneBuilder.h"
#include "scene/EnemiesSceneBuilder.h"
#include "scene/LootSceneBuilder.h"
#include "scene/PropBehavioursBuilder.h"
#include "scene/ShopSpotsBuilder.h"
#include "scene/TurretSceneBuilder.h"
#include "scene/WorldSceneBuilder.h"

void ContentSceneBuilder::Build(Scene& scene, const ContentPackage& content) {
    BuildLootController(scene, content.game.loot);
    BuildPlayerLootContainer(scene, content.game.loot);
    const BuiltRooms rooms = WorldSceneBuilder::Build(scene, content.worlds);
    LootSceneBuilder::Build(scene, content, rooms);
    TurretSceneBuilder::Build(scene, content.game, rooms);
    EnemiesSceneBuilder::Build(scene, content, rooms);
    ShopSpotsBuilder::Build(scene, rooms);
    EconomySceneBuilder::Build(scene, content, rooms);
    PropBehavioursBuilder::Build(scene, rooms);
}

LootContainer* ContentSceneBuilder::PlayerBag(const Scene& scene) {
    // Found by name on each call, so this name and the one given in BuildPlayerLootContainer must
    // stay the same constant.
    GameObject* bag = scene.Find(kPlayerBagObject);
    return bag ? bag->GetComponent<LootContainer>() : nullptr;
}

void ContentSceneBuilder::BuildLootController(Scene& scene, const LootContent& loot) {
    auto* controller = scene.CreateObject("LootController")->AddComponent<LootController>();
    for (const LootKindContent& kind : loot.catalogue) {
        LootData& entry = controller->lootDatas.emplace_back();
        entry.lootType = kind.lootType;
        entry.lootSprite = kind.icon;
    }
}

void ContentSceneBuilder::BuildPlayerLootContainer(Scene& scene, const LootContent& loot) {
    auto* bag = scene.CreateObject(kPlayerBagObject)->AddComponent<LootContainer>();
    bag->key = loot.bagKey;
}
