#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemieData.h"
#include "enemies/EnemySpawnData.h"
#include "platform/math/AnimationCurve.h"

// The four builds of enemy bodies, told apart at a glance by size, bulk and outline.
enum class EnemyBuild { Small, Large, Armoured, Boss };

// How the enemies of a kind look: their build and the colour of their shirt.
struct EnemyLookContent {
    EnemyBuild build = EnemyBuild::Small;
    glm::vec3 colour{1.0f, 0.6f, 0.2f};
};

// One enemy kind: its look, its tuning (its drop table's rows included) and its hit reaction and health.
struct EnemyKindContent {
    EnemyLookContent look;
    EnemieData enemieData;
    float hitTime = 0.2f;  // seconds of the hit reaction
    float restoreHPDelay = 0.0f;
    float restoreHPSpeed = 3.0f;
};

// The enemies section of game.json.
struct EnemiesContent {
    int32_t checkNormalsCount = 8;  // walk directions
    bool maskOnSpawn = true;
    std::vector<EnemyKindContent> kinds;

    const EnemyKindContent* Kind(EnemieData::EnemieType enemieType) const {
        for (const EnemyKindContent& kind : kinds) {
            if (kind.enemieData.enemieType == enemieType)
                return &kind;
        }
        return nullptr;
    }
};

// A spawn point: enemies fly from `from` to `position` on the floor in `spawnTime` seconds, along an
// arc that rises `arcHeight` over its ends.
struct EnemieSpawnerContent {
    glm::vec3 position{0.0f};
    glm::vec3 from{0.0f};
    float arcHeight = 3.0f;
    float spawnTime = 1.0f;
    std::string animKey;
};

// A room's enemies: what fills it, how quickly, and where they come in.
struct EnemieRoomSpawnerContent {
    std::vector<EnemySpawnData> enemySpawnDatas;
    float startSpawnBeginDelay = 0.5f;
    float startSpawnDelay = 0.3f;
    float startSpawnDelayBetweenTypes = 0.0f;
    bool spawnAllOnStart = true;
    bool reqPlayerRoomChecker = true;  // spawning waits until the player is inside the room
    int32_t reqCountToRespawn = 1;
    std::vector<EnemieSpawnerContent> enemieSpawners;
};

// A room's boss, saved as killed under `key`.
struct BoosRoomSpawnerContent {
    std::string key;
    EnemieData::EnemieType enemieType = EnemieData::EnemieType::Enemie_L1_Yellow_Boss;
    float startSpawnDelay = 1.0f;
    EnemieSpawnerContent enemieSpawner;
};
