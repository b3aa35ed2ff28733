#include "app/AutoplayReport.h"

#include <algorithm>
#include <cstdio>

#include "app/AutoplayRoomGoals.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieData.h"
#include "enemies/EnemiesPool.h"
#include "player/PlayerFeverController.h"
#include "player/PlayerHealth.h"
#include "world/Room.h"
#include "world/Rooms.h"

namespace {

const World* PlayedWorld() {
    const WorldsController* worlds = WorldsController::instance;
    return worlds ? worlds->currentWorld.get() : nullptr;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", seconds);
    return text;
}

}  // namespace

void AutoplayReport::Observe(double now) {
    if (WorldFigures* world = CurrentWorld(); world && lastLook_ >= 0.0)
        world->seconds += std::max(0.0, now - lastLook_);
    lastLook_ = now;
    NoteOpenedRooms(now);
    CountDeathsAndFevers();
    WatchTheBag();
    if (now < nextEnemyLook_)
        return;
    nextEnemyLook_ = now + kEnemyLookSeconds;
    CountKillsOfNewEnemies();
}

AutoplayReport::WorldFigures* AutoplayReport::CurrentWorld() {
    const World* world = PlayedWorld();
    return world ? &worlds_[world->worldName] : nullptr;
}

// A room counts as opened when it was seen closed first: rooms open from the start are not news.
void AutoplayReport::NoteOpenedRooms(double now) {
    const World* world = PlayedWorld();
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

// Counted as they begin: a death when the character turns dead, a fever when the gauge's fever starts.
void AutoplayReport::CountDeathsAndFevers() {
    const bool dead = PlayerHealth::IsPlayerDead();
    const PlayerFeverController* fever = PlayerFeverController::instance;
    const bool inFever = fever && fever->isActive;
    if (dead && !wasDead_) {
        ++deaths_;
        if (WorldFigures* world = CurrentWorld())
            ++world->deaths;
    }
    fevers_ += inFever && !wasInFever_;
    wasDead_ = dead;
    wasInFever_ = inFever;
}

// Each scene has its own bag; its saved amounts load after it is first seen, and are not earnings.
void AutoplayReport::WatchTheBag() {
    LootContainer* bag = AutoplayRoomGoals::PlayerBag();
    if (!bag || bag_ == bag)
        return;
    bag_ = bag;
    const auto coins = [bag] {
        const auto entry = bag->GetContainerLootData(LootData::LootType::Coin_1);
        return entry ? entry->amount : 0;
    };
    coinsInBag_ = coins();
    bag->onLootLoaded.Subscribe([this, coins] { coinsInBag_ = coins(); });
    bag->onLootChanged.Subscribe([this](const LootContainerData& entry, bool) { CountCoins(entry); });
}

void AutoplayReport::CountCoins(const LootContainerData& entry) {
    WorldFigures* world = CurrentWorld();
    if (entry.lootType != LootData::LootType::Coin_1 || !world)
        return;
    if (entry.amount >= coinsInBag_)
        world->coinsEarned += entry.amount - coinsInBag_;
    else
        world->coinsSpent += coinsInBag_ - entry.amount;
    coinsInBag_ = entry.amount;
}

// Enemies are subscribed to once, when first seen in the pool; a new scene brings a new pool.
void AutoplayReport::CountKillsOfNewEnemies() {
    const EnemiesPool* pool = EnemiesPool::instance;
    if (pool != pool_) {
        pool_ = pool;
        countedEnemies_.clear();
    }
    WorldFigures* world = CurrentWorld();
    if (!pool || !world)
        return;
    for (Enemie* enemie : pool->gameObject->GetComponentsInChildren<Enemie>(true)) {
        if (!countedEnemies_.insert(enemie).second)
            continue;
        world->kindsMet.insert(EnemieData::EnemieTypeName(enemie->enemieData.enemieType));
        enemie->onDie.Subscribe([this, world] {
            ++kills_;
            ++world->kills;
        });
    }
}

std::string AutoplayReport::Summary() const {
    std::string rooms;
    for (const RoomOpening& opening : roomOpenings_)
        rooms += (rooms.empty() ? "" : ",") + opening.roomName + "@" + Seconds(opening.time);
    std::string summary = "autoplay: kills=" + std::to_string(kills_) + " deaths=" + std::to_string(deaths_) +
                          " fevers=" + std::to_string(fevers_) + " rooms=" + rooms;
    for (const auto& [name, world] : worlds_) {
        std::string kinds;
        for (const std::string& kind : world.kindsMet)
            kinds += (kinds.empty() ? "" : ",") + kind;
        summary += "\nautoplay world " + name + ": seconds=" + Seconds(world.seconds) +
                   " kills=" + std::to_string(world.kills) + " deaths=" + std::to_string(world.deaths) +
                   " coins_earned=" + std::to_string(world.coinsEarned) +
                   " coins_spent=" + std::to_string(world.coinsSpent) + " kinds=" + kinds;
    }
    return summary;
}
