#pragma once

#include <string>
#include <vector>

#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

// The loot catalogue: one entry per loot kind the game uses. Its order is the order in which the bag
// loads its saved amounts.
class LootController : public Component, public SingleInstance<LootController> {
  public:
    std::vector<LootData> lootDatas;

    void Awake() override;

    // The first entry of this kind, or null.
    const LootData* GetLootDataByType(LootData::LootType lootType) const;
    // The picture of the kind in the catalogue of the scene, or "" without one.
    static std::string SpriteOf(LootData::LootType lootType);
    // The template of the first entry of this kind, or null.
    const Prefab* GetLootByType(LootData::LootType lootType) const;
};
