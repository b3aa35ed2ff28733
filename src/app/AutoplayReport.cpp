#include "app/AutoplayReport.h"

#include <cstdio>

#include "core/World.h"
#include "core/WorldsController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemiesPool.h"
#include "loot/LootContainer.h"
#include "loot/PlayerLootDropperToDropArea.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "world/Room.h"
#include "world/Rooms.h"

void AutoplayReport::Observe(double now) {
    NoteOpenedRooms(now);
    NoteDeath();
    NoteCoins();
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

void AutoplayReport::NoteDeath() {
    const bool dead = PlayerHealth::instance && PlayerHealth::instance->isDead;
    if (dead && !wasDead_)
        ++deaths_;
    wasDead_ = dead;
}

// Every rise of the bag's coins is earned (picked up, exchanged), every fall spent (paid into drop areas
// and exchangers, bought). A new scene's bag starts from what was saved, which is no news.
void AutoplayReport::NoteCoins() {
    const PlayerController* player = PlayerController::instance;
    const auto* dropper = player ? player->GetComponent<PlayerLootDropperToDropArea>() : nullptr;
    const LootContainer* bag = dropper ? dropper->lootContainer : nullptr;
    const auto entry = bag ? bag->GetContainerLootData(LootData::LootType::Coin_1) : nullptr;
    const uint64_t coins = entry ? entry->amount : 0;
    if (bag == bag_) {
        coinsEarned_ += coins > coinsInBag_ ? coins - coinsInBag_ : 0;
        coinsSpent_ += coinsInBag_ > coins ? coinsInBag_ - coins : 0;
    }
    bag_ = bag;
    coinsInBag_ = coins;
}

// Enemies are subscribed to once, when first seen in the pool; a new scene brings a new pool. An enemy
// is met once it has come out of the pool.
void AutoplayReport::CountKillsOfNewEnemies() {
    const EnemiesPool* pool = EnemiesPool::instance;
    if (pool != pool_) {
        pool_ = pool;
        countedEnemies_.clear();
    }
    if (!pool)
        return;
    for (Enemie* enemie : pool->gameObject->GetComponentsInChildren<Enemie>(true)) {
        if (countedEnemies_.insert(enemie).second) {
            enemie->onDie.Subscribe([this] { ++kills_; });
            kindsMet_.insert(enemie->enemieData.enemieType);
        }
    }
}

std::string AutoplayReport::Summary() const {
    std::string rooms;
    for (const RoomOpening& opening : roomOpenings_) {
        char time[32];
        std::snprintf(time, sizeof(time), "%.1f", opening.time);
        rooms += (rooms.empty() ? "" : ",") + opening.roomName + "@" + time;
    }
    std::string kinds;
    for (EnemieData::EnemieType kind : kindsMet_)
        kinds += (kinds.empty() ? "" : ",") + EnemieData::EnemieTypeName(kind);
    return "autoplay: kills=" + std::to_string(kills_) + " deaths=" + std::to_string(deaths_) +
           " coins_earned=" + std::to_string(coinsEarned_) + " coins_spent=" + std::to_string(coinsSpent_) +
           " kinds=" + kinds + " rooms=" + rooms;
}
