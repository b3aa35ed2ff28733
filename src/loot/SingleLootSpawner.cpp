#include "loot/SingleLootSpawner.h"

#include "loot/Loot.h"
#include "loot/LootDropController.h"

void SingleLootSpawner::SpawnLoot() {
    Loot* loot = LootDropController::instance ? LootDropController::instance->SpawnLoot(lootType) : nullptr;
    if (!loot)
        return;
    loot->SetAmount(amount);
    if (overriDeLootSettings)
        loot->lootSettings = lootSettings;
    loot->transform().SetParent(&transform());
    loot->transform().SetRotation(transform().rotation());
    loot->SingleSpawn(transform().position(), &onLootCollected, randomY);
}
