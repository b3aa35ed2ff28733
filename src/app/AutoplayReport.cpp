#include "app/AutoplayReport.h"

#include <cstdio>
#include <utility>

#include "core/LevelController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemiesPool.h"
#include "platform/objects/Scene.h"
#include "platform/time/Time.h"
#include "player/PlayerFeverController.h"
#include "player/PlayerHealth.h"
#include "scene/ContentSceneBuilder.h"
#include "world/Room.h"
#include "world/Rooms.h"

AutoplayReport::AutoplayReport()
    : coins_([this](AutoplayEvent::Kind kind, uint64_t coins) {
          Add({.kind = kind, .amount = coins}, Time::timeAsDouble());
      }) {}

void AutoplayReport::Observe(double now) {
    NoteWorld(now);
    NoteOpenedRooms(now);
    CountDeathsAndFevers(now);
    if (now < nextEnemyLook_)
        return;
    nextEnemyLook_ = now + kEnemyLookSeconds;
    CountKillsOfNewEnemies();
}

void AutoplayReport::NotePurchase(AutoplayEvent purchase, double now) {
    Add(std::move(purchase), now);
}

// Each world change builds the scene again; the new world counts once it is set up. Coming to a world
// that is not past the one before means the game started over.
void AutoplayReport::NoteWorld(double now) {
    const WorldsController* worlds = WorldsController::instance;
    World* world = worlds ? worlds->currentWorld.get() : nullptr;
    if (!world || world_ == world)
        return;
    const int32_t number = LevelController::instance ? LevelController::instance->worldNum : 0;
    wrapped_ = wrapped_ || (worldNumber_ > 0 && number <= worldNumber_);
    world_ = world;
    worldNumber_ = number;
    Add({.kind = AutoplayEvent::Kind::World, .name = world->worldName}, now);
    coins_.Watch(ContentSceneBuilder::PlayerBag(world->gameObject->scene()));
}

void AutoplayReport::Add(AutoplayEvent event, double now) {
    event.time = now;
    event.world = worldNumber_;
    events_.push_back(std::move(event));
}

// A room counts as opened when it was seen closed first: rooms open from the start are not news.
void AutoplayReport::NoteOpenedRooms(double now) {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    const Rooms* rooms = world ? world->rooms.get() : nullptr;
    if (!rooms)
        return;
    const bool sameRooms = roomsSeen_ == rooms && wereOpen_.size() == rooms->roomsArray.size();
    roomsSeen_ = rooms;
    wereOpen_.resize(rooms->roomsArray.size());
    for (size_t i = 0; i < rooms->roomsArray.size(); ++i) {
        const Room* room = rooms->roomsArray[i];
        if (sameRooms && wereOpen_[i] == room->isOpen)
            continue;
        wereOpen_[i] = room->isOpen;
        if (!room->isOpen) {
            closedRooms_.insert(room->roomName);
        } else if (closedRooms_.erase(room->roomName) > 0) {
            roomOpenings_.push_back({room->roomName, now});
            Add({.kind = AutoplayEvent::Kind::Room, .name = room->roomName}, now);
        }
    }
}

// Enemies are subscribed to once, when first seen in the pool; a new scene brings a new pool. An enemy in
// the pool has come out of it at least once, so its kind was met.
void AutoplayReport::CountKillsOfNewEnemies() {
    const EnemiesPool* pool = EnemiesPool::instance;
    if (pool != pool_) {
        pool_ = pool;
        countedEnemies_.clear();
        poolChildren_ = 0;
        poolHierarchy_ = 0;
    }
    if (!pool)
        return;
    const size_t children = pool->gameObject->children().size();
    const uint64_t hierarchy = pool->gameObject->scene().hierarchyVersion();
    if (!countedEnemies_.empty() && children == poolChildren_ && hierarchy == poolHierarchy_)
        return;
    poolChildren_ = children;
    poolHierarchy_ = hierarchy;
    for (Enemie* enemie : pool->gameObject->GetComponentsInChildren<Enemie>(true)) {
        if (countedEnemies_.insert(enemie).second) {
            enemie->onDie.Subscribe([this] { ++kills_; });
            kindsMet_.insert(enemie->enemieData.enemieType);
        }
    }
}

// Counted as they begin: a death when the character turns dead, a fever when the gauge's fever starts.
void AutoplayReport::CountDeathsAndFevers(double now) {
    const bool dead = PlayerHealth::IsPlayerDead();
    const PlayerFeverController* fever = PlayerFeverController::instance;
    const bool inFever = fever && fever->isActive;
    if (dead && !wasDead_) {
        ++deaths_;
        Add({.kind = AutoplayEvent::Kind::Death}, now);
    }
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
    std::string kinds;
    for (EnemieData::EnemieType kind : kindsMet_)
        kinds += (kinds.empty() ? "" : ",") + EnemieData::EnemieTypeName(kind);
    return "autoplay: kills=" + std::to_string(kills_) + " deaths=" + std::to_string(deaths_) +
           " fevers=" + std::to_string(fevers_) + " kinds=" + kinds + " rooms=" + rooms;
}
