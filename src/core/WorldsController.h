#pragma once

#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class NavigationController;
class World;

// Holds every world as a direct child, in world order. At start-up it keeps the world the player is in,
// destroys the others and sets the kept one up for play.
class WorldsController : public Component, public SingleInstance<WorldsController> {
  public:
    std::vector<WeakRef<World>> worlds;
    WeakRef<World> currentWorld;
    WeakRef<NavigationController> navigationController;

    void Awake() override;
    // Sets up the world numbered LevelController::instance->worldNum; called by the level controller.
    void Init();

  private:
    void CollectWorlds();
    void KeepWorld(size_t index);
    void LoadSavedWorldLoot();
    void LoadWeapons();
    void LoadHats();
    void RebuildNavigation();
};
