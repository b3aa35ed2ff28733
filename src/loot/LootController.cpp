#include "loot/LootController.h"

void LootController::Awake() {
    RegisterInstance();
}

const LootData* LootController::GetLootDataByType(LootData::LootType lootType) const {
    for (const LootData& entry : lootDatas) {
        if (entry.lootType == lootType)
            return &entry;
    }
    return nullptr;
}

const Prefab* LootController::GetLootByType(LootData::LootType lootType) const {
    const LootData* entry = GetLootDataByType(lootType);
    return entry ? &entry->loot : nullptr;
}
