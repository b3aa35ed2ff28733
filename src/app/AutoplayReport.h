#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "loot/LootContainer.h"
#include "platform/objects/WeakRef.h"

class Enemie;
class EnemiesPool;

// What an autoplay run did, for the figures at its end: how many enemies the character killed, how often
// it died and went into fever, at what simulated time each room opened, and for each world played in the
// run the seconds spent in it, the kills, the deaths, the coins that came into the bag and went out of it
// (to shops, drop areas and exchangers) and the enemy kinds that came out.
class AutoplayReport {
  public:
    struct RoomOpening {
        std::string roomName;
        double time = 0.0;
    };

    struct WorldFigures {
        double seconds = 0.0;
        int kills = 0;
        int deaths = 0;
        uint64_t coinsEarned = 0;
        uint64_t coinsSpent = 0;
        std::set<std::string> kindsMet;
    };

    // Seconds between looks for enemies the pool has made since.
    static constexpr double kEnemyLookSeconds = 1.0;

    // Looks at the scene; call once per frame, also while the character is dead.
    void Observe(double now);

    int kills() const { return kills_; }
    int deaths() const { return deaths_; }
    int fevers() const { return fevers_; }
    const std::vector<RoomOpening>& roomOpenings() const { return roomOpenings_; }
    // By world name.
    const std::map<std::string, WorldFigures>& worlds() const { return worlds_; }
    // "autoplay: kills=N deaths=N fevers=N rooms=<room>@<seconds>,..." and then, one line for each world
    // played, "autoplay world <name>: seconds=S kills=N deaths=N coins_earned=N coins_spent=N
    // kinds=<kind>,...".
    std::string Summary() const;

  private:
    WorldFigures* CurrentWorld();
    void NoteOpenedRooms(double now);
    void CountDeathsAndFevers();
    void WatchTheBag();
    void CountCoins(const LootContainerData& entry);
    void CountKillsOfNewEnemies();

    int kills_ = 0;
    int deaths_ = 0;
    int fevers_ = 0;
    bool wasDead_ = false;
    bool wasInFever_ = false;
    std::vector<RoomOpening> roomOpenings_;
    std::set<std::string> closedRooms_;  // seen closed and not opened yet
    std::set<std::string> openRooms_;
    const EnemiesPool* pool_ = nullptr;  // the scene's pool the enemies below were seen in
    std::set<const Enemie*> countedEnemies_;
    double nextEnemyLook_ = 0.0;
    double lastLook_ = -1.0;
    WeakRef<LootContainer> bag_;  // the bag whose coins are counted
    uint64_t coinsInBag_ = 0;     // as last counted
    std::map<std::string, WorldFigures> worlds_;
};
