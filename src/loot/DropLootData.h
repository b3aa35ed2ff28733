#pragma once

#include "loot/LootData.h"
#include "loot/MinMaxSliderInt.h"

// One row of a drop table: what a defeated enemy, a destroyed turret or an opened chest may scatter.
struct DropLootData {
    LootData::LootType lootType = LootData::LootType::Brick_1;
    // Percent: the row drops when a random number from 0 to 100 is at most this.
    float dropChance = 100.0f;
    // How many loot objects the row drops, drawn once per drop.
    MinMaxSliderInt dropCountRange;
    // The amount each dropped object carries, drawn per object.
    MinMaxSliderInt amountRange;
    // Each dropped object is saved where it lands and is still there after a restart.
    bool saveDroped = false;
};
