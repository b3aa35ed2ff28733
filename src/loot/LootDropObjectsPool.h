#pragma once

#include <deque>

#include "loot/LootData.h"

class Loot;

// The idle loot objects of one kind, oldest first.
class LootDropObjectsPool {
  public:
    LootData::LootType lootType = LootData::LootType::Brick_1;
    std::deque<Loot*> lootsQueue;
};
