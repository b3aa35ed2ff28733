#include "app/AutoplayReport.h"

#include <cstdio>

#include "core/World.h"
#include "core/WorldsController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemiesPool.h"
#include "player/PlayerFeverController.h"
#include "player/PlayerHealth.h"
#include "world/Room.h"
#include "world/Rooms.h"

void AutoplayReport::Observe(double now) {
    NoteOpenedRooms(now);
    CountDeathsAndFevers();
    if (now < nextEnemyLook_)
        return;
    nextEnemyLook_ = now + kEnemyLookSeconds;
    CountKillsOfNewEnemies();
}

// A room counts as opened when it was seen closed first: rooms open from the start are not news.
void AutoplayReport::NoteOpenedRooms(double now) {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    const Rooms* rooms = world ? world->rooms.get() : nullptr;
    if (!rooms)
        return;
    for (const Room* room : rooms->roomsArray) {
        if (!room->isOpen) {
            closedRooms_.insert(room->roomName);
        } else if (closedRooms_.erase(room->roomName) > 0) {
            roomOpenings_.push_back({room->roomName, now});
        }
    }
}

// Enemies are subscribed to once, when first seen in the pool; a new scene brings a new pool.
void AutoplayReport::CountKillsOfNewEnemies() {
    const EnemiesPool* pool = EnemiesPool::instance;
    if (pool != pool_) {
        pool_ = pool;
        countedEnemies_.clear();
    }
    if (!pool)
        return;
    for (Enemie* enemie : pool->gameObject->GetComponentsInChildren<Enemie>(true)) {
        if (countedEnemies_.insert(enemie).second)
            enemie->onDie.Subscribe([this] { ++kills_; });
    }
}

// Counted as they begin: a death when the character turns dead, a fever when the gauge's fever starts.
void AutoplayReport::CountDeathsAndFevers() {
    const bool dead = PlayerHealth::IsPlayerDead();
    const PlayerFeverController* fever = PlayerFeverController::instance;
    const bool inFever = fever && fever->isActive;
    deaths_ += dead && !wasDead_;
    fevers_ += inFever && !wasInFever_;
    wasDead_ = dead;
    wasInFever_ = inFever;
}

std::string AutoplayReport::Summary() const {
    std::string rooms;
    for (const RoomOpening& opening : roomOpenings_) {
        char time[32];
        std::snprintf(time, sizeof(time), "%.1f", opening.time);
        rooms += (rooms.empty() ? "" : ",") + opening.roomName + "@" + time;
    }
    return "autoplay: kills=" + std::to_string(kills_) + " deaths=" + std::to_string(deaths_) +
           " fevers=" + std::to_string(fevers_) + " rooms=" + rooms;
}
