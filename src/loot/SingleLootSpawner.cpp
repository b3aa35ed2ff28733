/*
 * Lays the spawner's loot object, or only records it when the spawner is saved and LootLoader has
 * yet to lay its records. Both saved ways set laidKey, which stops a later SpawnLoot.
 */
#include "loot/SingleLootSpawner.h"

#include "loot/Loot.h"
#include "loot/LootDropController.h"
#include "loot/LootLoader.h"
#include "platform/store/PreferenceStore.h"

void SingleLootSpawner::SpawnLoot() {
    if (HasLaid())
        return;
    if (saved && LootLoader::instance && !LootLoader::instance->hasLaidSavedLoot())
        RecordForTheLoader();
    else
        Place();
}

void SingleLootSpawner::RecordForTheLoader() {
    int32_t savedID = 0;
    LootLoader::instance->SaveLoot(lootType, transform().position(), savedID);
    PreferenceStore::SetInt(laidKey, 1);
}

void SingleLootSpawner::Place() {
    Loot* loot = LootDropController::instance ? LootDropController::instance->SpawnLoot(lootType) : nullptr;
    // Nothing is marked as laid here, so a saved spawner tries again at the next call.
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
    // An unsaved spawner never counts as laid.
    return saved && PreferenceStore::GetInt(laidKey, 0) == 1;
}
