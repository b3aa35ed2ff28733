#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "loot/DropLootData.h"
#include "scene/GameContent.h"
#include "scene/JsonReader.h"
#include "scene/LootBudget.h"
#include "scene/WalkableGrid.h"
#include "scene/WorldContent.h"

// Proves that a world that reads well can be won: it fits one navigation mesh, the start and the
// respawn points stand on free floor, and opening the rooms one by one, walking only where open rooms
// let the character walk and paying only from loot gathered on the way, opens every room that has a
// drop area and reaches the finish; a room that is closed at the start and has no drop area never opens,
// and is reported too. Whatever fails is reported at its JSON path. The proof walks each
// floor cell once and looks at each drop area, loot source and requirement a bounded number of times,
// so its cost grows with the world's size, not faster.
//
// Loot sources are gathered in CollectSources: loot spawners, chests (their drop tables, refilled without
// end), enemy spawners (their kinds' drop tables, refilled as the enemies come back), bosses and turrets
// (what their drop tables surely give, once), exchangers and line exchangers; a new kind of source adds
// itself there with the room and place it stands in.
class WorldPlayabilityCheck {
  public:
    using DropTables = std::map<std::string, std::vector<DropLootData>>;

    // `game`: game.json's tables, whose drop tables, enemy kinds and turret kinds the world names.
    static void Run(const JsonReader& world, const WorldContent& content, const GameContent& game);

  private:
    // Something that gives loot once its room is open and its place is reached.
    struct Source {
        int32_t roomNumber = 0;
        glm::vec3 position{0.0f};
        LootData::LootType kind = LootData::LootType::Brick_1;
        int64_t amount = LootBudget::kUnlimited;          // kUnlimited: gives again and again
        std::optional<LootData::LootType> exchangedFrom;  // an exchange: turns this kind into `kind`
        std::optional<WalkableGrid::CellIndex> cell;
        bool taken = false;
    };

    struct Opener {
        int32_t roomNumber = 0;
        size_t index = 0;  // in its room's dropAreas
        const DropAreaContent* area = nullptr;
        std::optional<WalkableGrid::CellIndex> cell;
        bool reached = false;
    };

    // Items (sources or openers, by index) standing on cells, sorted by cell and, on one cell, by index.
    class CellItems {
      public:
        void Add(WalkableGrid::CellIndex cell, size_t item) { items_.emplace_back(cell, item); }
        // Call once every item is added.
        void Sort();
        template <class Visit>
        void ForEachAt(WalkableGrid::CellIndex cell, Visit&& visit) const {
            auto at = std::lower_bound(items_.begin(), items_.end(), std::pair(cell, size_t{0}));
            for (; at != items_.end() && at->first == cell; ++at)
                visit(at->second);
        }

      private:
        std::vector<std::pair<WalkableGrid::CellIndex, size_t>> items_;
    };

    WorldPlayabilityCheck(const JsonReader& world, const WorldContent& content, const GameContent& game);

    static bool FitsOneNavigationMesh(const JsonReader& world, const WorldContent& content);
    void CollectSources();
    void CollectFighterSources(size_t roomIndex, const RoomContent& room);
    // Every kind a table can drop, without limit: its source comes back again and again.
    void AddRefilledTable(size_t roomIndex, const glm::vec3& position,
                          const std::vector<DropLootData>& table);
    // What a table drops for sure, once: rows of a 100 % chance, at their least count and amount.
    void AddSureDrops(size_t roomIndex, const glm::vec3& position, const std::vector<DropLootData>& table);
    Source& AddSource(size_t roomIndex, const glm::vec3& position, LootData::LootType kind);
    void CollectOpeners();
    void Simulate();

    bool IsOpen(int32_t roomNumber) const { return open_[static_cast<size_t>(roomNumber)]; }
    bool Passable(WalkableGrid::CellIndex index) const {
        const int32_t floorRoom = grid_.floorRoom(index);
        if (floorRoom == 0 || !IsOpen(floorRoom) || grid_.blocked(index))
            return false;
        const int32_t fenceRoom = grid_.fenceRoom(index);
        return fenceRoom == 0 || IsOpen(fenceRoom);
    }
    bool Reached(WalkableGrid::CellIndex index) const {
        return cellFlags_[static_cast<size_t>(index)] & kReached;
    }
    void MarkOccupied(WalkableGrid::CellIndex index) { cellFlags_[static_cast<size_t>(index)] |= kOccupied; }
    bool PassableAt(const glm::vec3& point) const;
    void MarkOpen(int32_t roomNumber);
    void Open(int32_t roomNumber);
    void WalkFrom(WalkableGrid::CellIndex start);
    void MeetWhatStandsOn(WalkableGrid::CellIndex index);
    void TryTake(Source& source);
    void TryOpen(size_t opener);
    void RetryOpenersWaitingFor(LootData::LootType kind);

    void ReportStart() const;
    void ReportRoomsWithoutOpeners() const;
    void ReportRespawnPoints() const;
    // Rooms that never open: first those whose opener shows but cannot be paid or reached; only when
    // there are none, those held by an opener that waits for a room that never opens (a cycle).
    bool ReportClosedRooms(bool waitingOnClosedRooms) const;
    void ReportWhyClosed(const Opener& opener) const;
    void ReportFinish() const;
    JsonReader OpenerAt(const Opener& opener) const;

    const JsonReader& world_;
    const WorldContent& content_;
    const GameContent& game_;
    WalkableGrid grid_;
    LootBudget budget_;
    // Per cell, one byte (a world has hundreds of thousands of cells) of these bits: passable as the
    // rooms opened so far let it be (kept up as rooms open), reached, and a source or an opener on it.
    static constexpr uint8_t kPassable = 1;
    static constexpr uint8_t kReached = 2;
    static constexpr uint8_t kOccupied = 4;

    std::vector<uint8_t> open_;  // per room number, 1 once open
    std::vector<uint8_t> cellFlags_;
    std::vector<Source> sources_;
    std::vector<Opener> openers_;
    // The sources and openers standing on cells, by cell; per room, the sources in it and the openers
    // it shows; per loot kind, the openers waiting for more of it.
    CellItems sourcesAtCell_;
    CellItems openersAtCell_;
    std::vector<std::vector<size_t>> sourcesOfRoom_;
    std::vector<std::vector<size_t>> openersShownBy_;
    std::vector<std::vector<size_t>> openersWaitingFor_;
    std::deque<int32_t> roomsToOpen_;
    // The walk's queue, room for every cell (each is reached once); memory a walk never gets to stays
    // untouched.
    std::unique_ptr<WalkableGrid::CellIndex[]> toWalk_;
};
