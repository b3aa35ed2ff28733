/*
 * Answers catalogue questions by searching lootDatas from the front, so the first of duplicate
 * entries wins.
 */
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
    // Points into lootDatas, so it must not be kept across changes to that vector.
    return entry ? &entry->loot : nullptr;
}

std::string LootController::SpriteOf(LootData::LootType lootType) {
    const LootData* entry = instance ? instance->GetLootDataByType(lootType) : nullptr;
    return entry ? entry->lootSprite : std::string();
}
