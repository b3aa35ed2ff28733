#pragma once

#include <cstdint>
#include <string>

#include "loot/LootData.h"
#include "loot/LootSettings.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// A place where one loot object lies, placed by SpawnLoot (bound to a room's start or opening).
class SingleLootSpawner : public Component {
  public:
    LootData::LootType lootType = LootData::LootType::Brick_1;
    bool overriDeLootSettings = false;  // give the object lootSettings instead of its template's
    bool randomY = true;                // turn the object to a random angle about the vertical axis
    LootSettings lootSettings;
    int32_t amount = 1;
    EventList<> onLootCollected;  // fires when the player has collected the placed object
    // A saved spawner lays its object once: it goes into the world's saved loot (which lays it again at
    // later starts until it is collected), and the int 1 under `laidKey` says it has been laid.
    bool saved = false;
    std::string laidKey;

    // Lays one object of lootType here, as a child of this object with its rotation; a saved spawner
    // whose object was laid before lays nothing.
    void SpawnLoot();
    bool HasLaid() const;

  private:
    void Place();
    // Before the world's saved loot is laid (rooms open at start-up are set up first), the record is
    // enough: the loader lays its object with the others.
    void RecordForTheLoader();
};
