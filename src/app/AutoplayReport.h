#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayCoinWatch.h"
#include "app/AutoplayEvent.h"
#include "enemies/EnemieData.h"
#include "platform/objects/WeakRef.h"

class Enemie;
class Rooms;
class EnemiesPool;
class World;

// What an autoplay run did, for the figures at its end: how many enemies the character killed, how often
// it died and went into fever, the enemy kinds it met and at what simulated time each room opened; and, for
// the balance report, every event of the run in order (worlds entered, rooms opened, deaths, coins earned and
// spent, purchases).
class AutoplayReport {
  public:
    struct RoomOpening {
        std::string roomName;
        double time = 0.0;
    };

    // Seconds between looks for enemies the pool has made since.
    static constexpr double kEnemyLookSeconds = 1.0;

    AutoplayReport();
    AutoplayReport(const AutoplayReport&) = delete;
    AutoplayReport& operator=(const AutoplayReport&) = delete;

    // Looks at the scene; call once per frame, also while the character is dead.
    void Observe(double now);
    // The bot bought something (an Upgrade or Hat event); the report gives it its time and world.
    void NotePurchase(AutoplayEvent purchase, double now);

    int kills() const { return kills_; }
    int deaths() const { return deaths_; }
    int fevers() const { return fevers_; }
    // The kinds of the enemies that came out of the pool.
    const std::set<EnemieData::EnemieType>& kindsMet() const { return kindsMet_; }
    const std::vector<RoomOpening>& roomOpenings() const { return roomOpenings_; }
    const std::vector<AutoplayEvent>& events() const { return events_; }
    // True once the game came back round to a world entered before or an earlier one: after the last
    // world it starts again at world 1.
    bool wrapped() const { return wrapped_; }
    // "kills=N deaths=N fevers=N kinds=<kind>,... rooms=<room>@<seconds>,..."
    std::string Summary() const;

  private:
    void NoteWorld(double now);
    void NoteOpenedRooms(double now);
    void CountKillsOfNewEnemies();
    void CountDeathsAndFevers(double now);
    void Add(AutoplayEvent event, double now);

    int kills_ = 0;
    int deaths_ = 0;
    int fevers_ = 0;
    bool wasDead_ = false;
    bool wasInFever_ = false;
    std::vector<RoomOpening> roomOpenings_;
    std::set<std::string> closedRooms_;  // seen closed and not opened yet
    // Whether each room of `roomsSeen_` was open at the last look: only a room that changed is news.
    WeakRef<const Rooms> roomsSeen_;
    std::vector<bool> wereOpen_;
    const EnemiesPool* pool_ = nullptr;  // the scene's pool the enemies below were seen in
    std::set<const Enemie*> countedEnemies_;
    // What the pool looked like at the last search: it is searched again only once an enemy was made,
    // destroyed or moved in or out, not every frame.
    size_t poolChildren_ = 0;
    uint64_t poolHierarchy_ = 0;
    std::set<EnemieData::EnemieType> kindsMet_;
    double nextEnemyLook_ = 0.0;
    std::vector<AutoplayEvent> events_;
    WeakRef<World> world_;     // the world the events below happen in
    int32_t worldNumber_ = 0;  // its number; 0 before the first
    bool wrapped_ = false;
    AutoplayCoinWatch coins_;
};
