/*
 * At start, asks each spawner active in the hierarchy to lay its loot.
 */
#include "loot/WorldLootStarter.h"

#include "loot/SingleLootSpawner.h"

void WorldLootStarter::Start() {
    for (const auto& spawner : spawners) {
        if (spawner && spawner->gameObject->activeInHierarchy())
            spawner->SpawnLoot();
    }
}
