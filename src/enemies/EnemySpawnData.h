#pragma once

#include <cstdint>

#include "enemies/EnemieData.h"

// One kind a room spawner holds: how many fill the room and how long a replacement waits.
struct EnemySpawnData {
    EnemieData::EnemieType enemieType = EnemieData::EnemieType::Enemie_L1_Orange_Small;
    int32_t maxCount = 1;
    float respawnDelay = 10.0f;  // seconds
};
