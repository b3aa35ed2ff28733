#include "loot/SingleLootSpawner.h"

#include "loot/Loot.h"
#include "loot/LootDropController.h"
#include "platform/PreferenceStore.h"

void SingleLootSpawner::SpawnLoot() {
    if (HasLaid())
        return;
    Loot* loot = LootDropController::instance ? LootDropController::instance->SpawnLoot(lootType) : nullptr;
    if (!loot)
        return;
    loot->SetAmount(amount);
    if (overriDeLootSettings)
        loot->lootSettings = lootSettings;
    loot->transform().SetParent(&transform());
    loot->transform().SetRotation(transform().rotation());
    loot->SingleSpawn(transform().position(), &onLootCollected, randomY);
    if (!saved)
        return;
    loot->Save(transform().position());
    PreferenceStore::SetInt(laidKey, 1);
}

bool SingleLootSpawner::HasLaid() const {
    return saved && PreferenceStore::GetInt(laidKey, 0) == 1;
}
