#include "core/WorldsController.h"

#include "combat/WeaponsController.h"
#include "core/LevelController.h"
#include "core/World.h"
#include "loot/LootLoader.h"
#include "platform/objects/Scene.h"
#include "player/NavigationController.h"
#include "upgrades/SkinsController.h"

void WorldsController::Awake() {
    RegisterInstance();
}

void WorldsController::Init() {
    const int32_t worldNum = LevelController::instance ? LevelController::instance->worldNum : 1;
    CollectWorlds();
    KeepWorld(static_cast<size_t>(worldNum - 1));
    if (currentWorld)
        currentWorld->Init();
    LoadSavedWorldLoot();
    LoadWeapons();
    LoadHats();
    RebuildNavigation();
}

void WorldsController::CollectWorlds() {
    worlds.clear();
    for (World* world : gameObject->GetComponentsInChildren<World>(true))
        worlds.emplace_back(world);
}

// The other worlds are hidden before they go, so that none of their start-up steps still run in the
// frame before their destruction.
void WorldsController::KeepWorld(size_t index) {
    std::vector<GameObject*> others;
    for (size_t i = 0; i < worlds.size(); ++i) {
        GameObject* object = worlds[i]->gameObject;
        if (i == index) {
            object->SetActive(true);
            currentWorld = worlds[i];
        } else {
            others.push_back(object);
        }
    }
    for (GameObject* object : others) {
        object->SetActive(false);
        gameObject->scene().Destroy(object);
    }
}

// The loot left lying in this world is laid out again; LootLoader reads the current world's name.
void WorldsController::LoadSavedWorldLoot() {
    if (LootLoader::instance)
        LootLoader::instance->Init();
}

// The weapon bar restores the selected weapon once the levels are loaded (WeaponsController::onInit).
void WorldsController::LoadWeapons() {
    if (WeaponsController::instance)
        WeaponsController::instance->Init();
}

// The weapons shop starts from the weapons' onInit, once their levels are loaded (scene wiring).
void WorldsController::LoadHats() {
    if (SkinsController::instance)
        SkinsController::instance->Init();
}

void WorldsController::RebuildNavigation() {
    navigationController =
        currentWorld ? currentWorld->gameObject->GetComponentInChildren<NavigationController>() : nullptr;
    if (navigationController)
        navigationController->UpdateSurface();
}
