#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "loot/LootData.h"

// One loot object saved lying in the world.
struct SavedLootData {
    int32_t id = 0;
    LootData::LootType lootType = LootData::LootType::Brick_1;
    glm::vec3 position{0.0f};
};
