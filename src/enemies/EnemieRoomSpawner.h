#pragma once

#include <cstdint>
#include <vector>

#include "enemies/EnemySpawnData.h"
#include "platform/objects/Component.h"

class Enemie;
class EnemieSpawner;
class Room;

// Fills a room with its enemies once it is started, through its spawn points (the enabled spawners
// below it), and replaces each enemy that asks for it after its kind's `respawnDelay`. With
// `reqPlayerRoomChecker` set, spawning waits until the player is inside the room.
class EnemieRoomSpawner : public Component {
  public:
    static constexpr float kFillRetrySeconds = 0.25f;
    static constexpr float kRespawnRetrySeconds = 0.1f;
    static constexpr float kRespawnSettleSeconds = 3.0f;  // a replacement counts as under way this long

    std::vector<EnemySpawnData> enemySpawnDatas;
    float startSpawnBeginDelay = 0.0f;
    float startSpawnDelay = 0.0f;
    float startSpawnDelayBetweenTypes = 0.0f;
    bool spawnAllOnStart = true;
    bool reqPlayerRoomChecker = true;
    int32_t reqCountToRespawn = 1;
    int32_t currEnemiesCount = 0;
    int32_t enemiesToRespawnCount = 0;
    std::vector<EnemieSpawner*> enemieSpawners;
    Room* room = nullptr;

    void StartSpawn(bool onStart);
    void SpawnAllOnStart();
    void SpawnNewEnemie(EnemieData::EnemieType enemieType, EnemieSpawner* spawner, bool imidiateSpawn);
    // A free spawn point from a random start, or null; `freeSpawnersAmount` counts the free ones.
    EnemieSpawner* GetNextEnemieSpawner(int32_t& freeSpawnersAmount) const;
    int32_t ActiveSpawnerCount() const;
    void AddEnemie();
    // Counts a dead enemy off and returns it to the pool.
    void RemoveEnemie(Enemie* enemie);
    void AddToRespawnEnemie(EnemieData::EnemieType enemieType);

    void OnEnable() override;

  private:
    Routine SpawnAllOnStartRoutine();
    Routine EnemySpawnRoutine(EnemySpawnData spawnData);
    Routine SpawnType(const EnemySpawnData& spawnData);
    bool IsPlayerInside() const;
    bool IsRespawnHeldBack(int32_t freeSpawners) const;
};
