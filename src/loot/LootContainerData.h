#pragma once

#include <cstdint>

#include "loot/LootData.h"

// One entry of a bag: how much of one kind it holds. Entries are shared by reference with the code that
// reads them and are never replaced while their bag lives.
class LootContainerData {
  public:
    LootData::LootType lootType = LootData::LootType::Brick_1;
    uint64_t amount = 0;
};
