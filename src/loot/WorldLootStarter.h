#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/WeakRef.h"

class SingleLootSpawner;

// Lays one loot object at every shown single loot spawner at start-up. It stands in for the rooms'
// onRoomSpawned wiring (a room that is open, or once it has opened) until rooms are built.
class WorldLootStarter : public Component {
  public:
    std::vector<WeakRef<SingleLootSpawner>> spawners;

    void Start() override;
};
