#include "enemies/BoosRoomSpawner.h"

#include "core/GameController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieSpawner.h"
#include "enemies/EnemiesPool.h"
#include "enemies/EnemySpawn.h"
#include "enemies/SpawnSettings.h"
#include "platform/store/PreferenceStore.h"
#include "player/PlayerController.h"
#include "world/Room.h"
#include "world/RoomChecker.h"

// The kill is read in the first start-up step: a room that is open at start-up starts its boss
// spawner during the world set-up, before any second step has run.
void BoosRoomSpawner::Awake() {
    room = gameObject->GetComponentInParent<Room>();
    LoadIsKilled();
}

// Any saved value but 1 (a damaged one included) leaves the boss alive.
void BoosRoomSpawner::LoadIsKilled() {
    isKilled = PreferenceStore::GetInt(key, 0) == 1;
}

void BoosRoomSpawner::Spawn() {
    if (!isKilled)
        StartCoroutine(SpawnRoutine());
}

Routine BoosRoomSpawner::SpawnRoutine() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsPlayerInRoom() && GameController::instance->loaded; });
    co_await WaitForSeconds(startSpawnDelay);
    SpawnBoss();
}

void BoosRoomSpawner::SpawnBoss() {
    SpawnSettings* settings = enemieSpawner->gameObject->GetComponentInChildren<SpawnSettings>();
    Enemie* boss = EnemiesPool::instance->GetEnemie(enemieType);
    boss->gameObject->SetActive(true);
    boss->Init();
    boss->GetComponent<EnemySpawn>()->StartSpawn(*settings, enemieSpawner, nullptr, room);
    enemieSpawner->OnStartSpawn();
    boss->onDie.Subscribe([this] { CompleteKill(); });
}

void BoosRoomSpawner::CompleteKill() {
    isKilled = true;
    PreferenceStore::SetInt(key, 1);
}

bool BoosRoomSpawner::IsPlayerInRoom() const {
    const RoomChecker* roomChecker = PlayerController::instance->roomChecker;
    return room && roomChecker && roomChecker->currentRoom.get() == room;
}
