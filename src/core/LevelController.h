#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class World;

// Knows which world the player is in (numbered from 1, saved under "worldNum"), drives the set-up of
// that world at start-up, and moves on to the next world when one is finished: after the last world the
// saved progress is wiped, except what was bought, and the game starts over at world 1.
class LevelController : public Component, public SingleInstance<LevelController> {
  public:
    static constexpr const char* kWorldNumKey = "worldNum";

    int32_t worldNum = 1;
    // The number of direct children of the worlds controller's object, counted before any is destroyed.
    int32_t worldsCount = 0;
    WeakRef<World> currentWorld;

    // The world set-up must be complete before any other component's Start reads the current world
    // (the saved position does), so this Start runs before every other one.
    static constexpr int kExecutionOrder = ExecutionOrders::kLevelSetUp;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Awake() override;
    void Start() override;
    // Advances to the next world, or back to world 1 after the last, and saves the number.
    void AddLvl();
    // The saved world number clamped into 1..worldsCount (a damaged save, or a build with fewer worlds),
    // so that there is always a world to play; 1 for a save the start-up will clear.
    static int32_t SavedWorldNum(int32_t worldsCount);

  private:
    void CountWorlds();
    void LoadWorldNum();
    void SetUpWorld();
    void StartOverAfterLastWorld();
    void ResaveUpgrades();
    void ResaveHats();
    void ResaveWeaponLevels();
    void ResaveLastWeapon();
};
