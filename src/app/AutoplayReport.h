#pragma once

#include <set>
#include <string>
#include <vector>

class Enemie;
class EnemiesPool;

// What an autoplay run did, for the figures at its end: how many enemies the character killed, how often
// it died and went into fever, and at what simulated time each room opened.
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
    int fevers() const { return fevers_; }
    const std::vector<RoomOpening>& roomOpenings() const { return roomOpenings_; }
    // "kills=N deaths=N fevers=N rooms=<room>@<seconds>,..."
    std::string Summary() const;

  private:
    void NoteOpenedRooms(double now);
    void CountKillsOfNewEnemies();
    void CountDeathsAndFevers();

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
};
