/*
 * Chooses the world to play at start-up and moves the saved progress on when a world is finished.
 * Start counts the worlds first because the saved number is clamped against that count, then has
 * WorldsController set up the world. AddLvl changes the number and the store but leaves
 * currentWorld alone.
 */
#include "core/LevelController.h"

#include <algorithm>
#include <string>

#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "core/GameController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "upgrades/SkinsController.h"
#include "upgrades/UpgradesController.h"

void LevelController::Awake() {
    RegisterInstance();
}

void LevelController::Start() {
    CountWorlds();
    LoadWorldNum();
    SetUpWorld();
    Analytics::GameStarted(std::to_string(worldNum));
}

void LevelController::AddLvl() {
    // Sent before the number changes, so the event names the world just finished.
    Analytics::GameFinished(true, 0, std::to_string(worldNum));
    if (worldNum < worldsCount)
        ++worldNum;
    else
        StartOverAfterLastWorld();
    // Runs after both branches: starting over has wiped the store, so this puts the key back with
    // 1.
    PreferenceStore::SetInt(kWorldNumKey, worldNum);
}

void LevelController::CountWorlds() {
    const WorldsController* worlds = WorldsController::instance;
    worldsCount = worlds ? static_cast<int32_t>(worlds->gameObject->children().size()) : 0;
}

void LevelController::LoadWorldNum() {
    worldNum = SavedWorldNum(worldsCount);
}

// An outdated save is cleared as the game starts, so its world number is not the one that will be
// played: the scene, built before the clear, once put the character at the first world's start over
// another world's ground, with nothing below it.
int32_t LevelController::SavedWorldNum(int32_t worldsCount) {
    const int32_t saved = GameController::SaveIsOutdated() ? 1 : PreferenceStore::GetInt(kWorldNumKey, 1);
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. With
    // 5 worlds a saved 9 gives 5 and a saved 0 gives 1.
    return std::clamp(saved, 1, std::max(worldsCount, 1));
}

void LevelController::SetUpWorld() {
    WorldsController* worlds = WorldsController::instance;
    if (!worlds)
        return;
    worlds->Init();
    currentWorld = worlds->currentWorld;
}

void LevelController::StartOverAfterLastWorld() {
    PreferenceStore::DeleteAll();
    PreferenceStore::Save();
    // The store is empty by now, so what survives has to come from the live controllers; an absent
    // one writes nothing back.
    ResaveUpgrades();
    ResaveHats();
    ResaveWeaponLevels();
    ResaveLastWeapon();
    // A store without the version key counts as outdated, so the next start would clear the data
    // just written back.
    if (GameController::instance)
        GameController::instance->SaveVersion();
    PreferenceStore::Save();
    worldNum = 1;
}

void LevelController::ResaveUpgrades() {
    if (UpgradesController::instance)
        UpgradesController::instance->SaveAll();
}

void LevelController::ResaveHats() {
    if (SkinsController::instance)
        SkinsController::instance->SaveAll();
}

void LevelController::ResaveWeaponLevels() {
    if (WeaponsController::instance)
        WeaponsController::instance->SaveAll();
}

void LevelController::ResaveLastWeapon() {
    if (WeaponSelector::instance)
        WeaponSelector::instance->SaveLastWeapon();
}
