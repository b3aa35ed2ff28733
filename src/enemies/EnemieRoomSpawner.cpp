/*
 * Runs a room's spawning as coroutines over one shared list of spawn points. The start routine
 * goes through the kinds in order, and each respawn request gets a routine of its own; both wait
 * for a free point and pass it to `SpawnNewEnemie`, which takes an enemy from the pool, prepares
 * it and sends it in. `StartSpawn` has to build the list first, because with an empty list the
 * routines just keep waiting. The count of present enemies and the count of replacements under way
 * together decide whether a respawn is held back.
 */
#include "enemies/EnemieRoomSpawner.h"

#include <algorithm>

#include "core/GameController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieSpawner.h"
#include "enemies/EnemiesPool.h"
#include "enemies/EnemySpawn.h"
#include "enemies/SpawnSettings.h"
#include "platform/math/Random.h"
#include "player/PlayerRoomSpawnChecker.h"
#include "world/Room.h"

void EnemieRoomSpawner::OnEnable() {
    room = gameObject->GetComponentInParent<Room>();
}

void EnemieRoomSpawner::StartSpawn(bool onStart) {
    // Rebuilt on each call, so a repeated start adds no duplicates and picks up spawners enabled
    // or disabled since.
    enemieSpawners.clear();
    for (EnemieSpawner* spawner : gameObject->GetComponentsInChildren<EnemieSpawner>()) {
        if (spawner->enabled())
            enemieSpawners.push_back(spawner);
    }
    if (onStart && spawnAllOnStart)
        StartCoroutine(SpawnAllOnStartRoutine());
}

void EnemieRoomSpawner::SpawnAllOnStart() {
    StartCoroutine(SpawnAllOnStartRoutine());
}

Routine EnemieRoomSpawner::SpawnAllOnStartRoutine() {
    // The player's presence is checked only once here; leaving the room afterwards does not
    // interrupt the filling.
    co_await WaitUntil(
        [this] { return GameController::instance->loaded && (!reqPlayerRoomChecker || IsPlayerInside()); });
    co_await WaitForSeconds(startSpawnBeginDelay);
    // `spawnData` refers into `enemySpawnDatas` across the waits, so that list must not change
    // while the routine runs.
    for (const EnemySpawnData& spawnData : enemySpawnDatas) {
        co_await SpawnType(spawnData);
        if (startSpawnDelayBetweenTypes > 0.0f)
            co_await WaitForSeconds(startSpawnDelayBetweenTypes);
    }
}

Routine EnemieRoomSpawner::SpawnType(const EnemySpawnData& spawnData) {
    for (int32_t i = 0; i < spawnData.maxCount; ++i) {
        int32_t freeSpawners = 0;
        EnemieSpawner* spawner = GetNextEnemieSpawner(freeSpawners);
        // Each flight keeps its point busy, so with 2 points and a `maxCount` of 5 the third enemy
        // waits here until one of them is free again.
        while (!spawner) {
            co_await WaitForSeconds(kFillRetrySeconds);
            spawner = GetNextEnemieSpawner(freeSpawners);
        }
        SpawnNewEnemie(spawnData.enemieType, spawner, false);
        if (startSpawnDelay > 0.0f)
            co_await WaitForSeconds(startSpawnDelay);
    }
}

void EnemieRoomSpawner::SpawnNewEnemie(EnemieData::EnemieType enemieType, EnemieSpawner* spawner,
                                       bool imidiateSpawn) {
    SpawnSettings* settings = spawner->gameObject->GetComponentInChildren<SpawnSettings>();
    Enemie* enemie = EnemiesPool::instance->GetEnemie(enemieType);
    enemie->gameObject->SetActive(true);
    // An enemy that was set up in an earlier use is reset; a fresh copy gets its one-time setup.
    if (enemie->inited)
        enemie->ResetEnemie();
    else
        enemie->Init();
    EnemySpawn* spawn = enemie->GetComponent<EnemySpawn>();
    // The fast way has no flight, so the spawn point is not marked busy and nothing has to free it
    // later.
    if (imidiateSpawn) {
        spawn->StartSpawnFast(*settings, this, room);
    } else {
        spawn->StartSpawn(*settings, spawner, this, room);
        spawner->OnStartSpawn();
    }
    AddEnemie();
}

EnemieSpawner* EnemieRoomSpawner::GetNextEnemieSpawner(int32_t& freeSpawnersAmount) const {
    freeSpawnersAmount = static_cast<int32_t>(std::count_if(
        enemieSpawners.begin(), enemieSpawners.end(), [](const EnemieSpawner* s) { return s->isFree(); }));
    const int count = static_cast<int>(enemieSpawners.size());
    if (count == 0)
        return nullptr;
    const int start = Random::Range(0, count);
    // The search wraps around from the random start: with 4 points and a start of 3 the order is
    // 3, 0, 1, 2.
    for (int i = 0; i < count; ++i) {
        EnemieSpawner* spawner = enemieSpawners[static_cast<size_t>((start + i) % count)];
        if (spawner->isFree())
            return spawner;
    }
    return nullptr;
}

int32_t EnemieRoomSpawner::ActiveSpawnerCount() const {
    return static_cast<int32_t>(std::count_if(enemieSpawners.begin(), enemieSpawners.end(),
                                              [](const EnemieSpawner* s) { return s->isActive; }));
}

void EnemieRoomSpawner::AddEnemie() {
    ++currEnemiesCount;
}

void EnemieRoomSpawner::RemoveEnemie(Enemie* enemie) {
    --currEnemiesCount;
    EnemiesPool::instance->EnqueueEnemie(enemie);
}

void EnemieRoomSpawner::AddToRespawnEnemie(EnemieData::EnemieType enemieType) {
    // A kind that is not listed for this room gets no replacement.
    const auto found =
        std::find_if(enemySpawnDatas.begin(), enemySpawnDatas.end(),
                     [enemieType](const EnemySpawnData& data) { return data.enemieType == enemieType; });
    if (found != enemySpawnDatas.end())
        StartCoroutine(EnemySpawnRoutine(*found));
}

// Takes `spawnData` by value, so the routine has its own copy through all its waits.
Routine EnemieRoomSpawner::EnemySpawnRoutine(EnemySpawnData spawnData) {
    co_await WaitForSeconds(spawnData.respawnDelay);
    while (reqPlayerRoomChecker && !IsPlayerInside())
        co_await WaitForSeconds(kFillRetrySeconds);
    // Counted before the hold-back test, so a replacement includes itself: with
    // `reqCountToRespawn` at 1 and no enemies left, 0 + 1 is not below 1 and it goes ahead.
    ++enemiesToRespawnCount;
    int32_t freeSpawners = 0;
    EnemieSpawner* spawner = GetNextEnemieSpawner(freeSpawners);
    while (IsRespawnHeldBack(freeSpawners)) {
        co_await WaitForSeconds(kFillRetrySeconds);
        spawner = GetNextEnemieSpawner(freeSpawners);
    }
    while (!spawner) {
        co_await WaitForSeconds(kRespawnRetrySeconds);
        spawner = GetNextEnemieSpawner(freeSpawners);
    }
    SpawnNewEnemie(spawnData.enemieType, spawner, false);
    // During this wait the new enemy is in both counts, which brings other waiting replacements
    // closer to `reqCountToRespawn`.
    co_await WaitForSeconds(kRespawnSettleSeconds);
    --enemiesToRespawnCount;
}

// The replacement waits while some spawn points are busy and the room is still short of
// `reqCountToRespawn` enemies.
bool EnemieRoomSpawner::IsRespawnHeldBack(int32_t freeSpawners) const {
    const int32_t spawnerCount = static_cast<int32_t>(enemieSpawners.size());
    // With 4 active points and `reqCountToRespawn` at 3, having 3 points free and 2 enemies
    // counted holds it back, while 4 free points release it. With `reqCountToRespawn` at 6 the
    // first limit is 4 + 2 = 6, more than can ever be free, so only the enemy count releases it.
    return freeSpawners < ActiveSpawnerCount() + std::max(0, reqCountToRespawn - spawnerCount) &&
           currEnemiesCount + enemiesToRespawnCount < reqCountToRespawn;
}

bool EnemieRoomSpawner::IsPlayerInside() const {
    const PlayerRoomSpawnChecker* checker = PlayerRoomSpawnChecker::instance;
    // A missing room or checker counts as the player being outside, so spawning that needs the
    // player keeps waiting.
    return room && checker && checker->HasRoomNumber(room->roomNumber);
}
