#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "enemies/EnemieData.h"

class Enemie;
class EnemiesPool;
class LootContainer;

// What an autoplay run did, for the figures at its end: how many enemies the character killed, how often
// it died, the coins that came into the bag and went out of it, the enemy kinds it met and at what
// simulated time each room opened.
class AutoplayReport {
  public:
    struct RoomOpening {
        std::string roomName;
        double time = 0.0;
    };

    // Seconds between looks for enemies the pool has made since.
    static constexpr double kEnemyLookSeconds = 1.0;

    // Looks at the scene; call once per frame.
    void Observe(double now);

    int kills() const { return kills_; }
    int deaths() const { return deaths_; }
    uint64_t coinsEarned() const { return coinsEarned_; }
    uint64_t coinsSpent() const { return coinsSpent_; }
    const std::set<EnemieData::EnemieType>& kindsMet() const { return kindsMet_; }
    const std::vector<RoomOpening>& roomOpenings() const { return roomOpenings_; }
    // "kills=N deaths=N coins_earned=N coins_spent=N kinds=<kind>,... rooms=<room>@<seconds>,..."
    std::string Summary() const;

  private:
    void NoteOpenedRooms(double now);
    void CountKillsOfNewEnemies();
    void NoteDeath();
    void NoteCoins();

    int kills_ = 0;
    int deaths_ = 0;
    bool wasDead_ = false;
    uint64_t coinsEarned_ = 0;
    uint64_t coinsSpent_ = 0;
    const LootContainer* bag_ = nullptr;  // the scene's bag the coins below were counted in
    uint64_t coinsInBag_ = 0;
    std::set<EnemieData::EnemieType> kindsMet_;
    std::vector<RoomOpening> roomOpenings_;
    std::set<std::string> closedRooms_;  // seen closed and not opened yet
    std::set<std::string> openRooms_;
    const EnemiesPool* pool_ = nullptr;  // the scene's pool the enemies below were seen in
    std::set<const Enemie*> countedEnemies_;
    double nextEnemyLook_ = 0.0;
};
