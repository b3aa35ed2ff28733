#include "scene/WorldPlayabilityCheck.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace {

constexpr const char* kFreeFloor = "a point on free floor (on a floor, not under a wall or a solid prop)";
constexpr const char* kFreeOpenFloor =
    "a point on free floor (on a floor of a room that opens, not under a wall, a solid prop or the fence of "
    "a room that never opens)";

bool OpensAtStart(const WorldContent& world, size_t roomIndex) {
    return world.rooms[roomIndex].isOpenOnStart.value_or(roomIndex == 0);
}

}  // namespace

void WorldPlayabilityCheck::Run(const JsonReader& world, const WorldContent& content,
                                const GameContent& game) {
    if (!FitsOneNavigationMesh(world, content))
        return;
    WorldPlayabilityCheck check(world, content, game);
    check.CollectSources();
    check.CollectOpeners();
    check.Simulate();
}

WorldPlayabilityCheck::WorldPlayabilityCheck(const JsonReader& world, const WorldContent& content,
                                             const GameContent& game)
    : world_(world),
      content_(content),
      game_(game),
      grid_(content),
      open_(content.rooms.size() + 1, 0),
      cellFlags_(grid_.cellCount(), 0),
      sourcesOfRoom_(content.rooms.size() + 1),
      openersShownBy_(content.rooms.size() + 1),
      openersWaitingFor_(LootData::kLootTypeCount),
      // new without () leaves the cells unset, as the walk writes each before it reads it (the browser
      // build's library has no make_unique_for_overwrite).
      toWalk_(new WalkableGrid::CellIndex[grid_.cellCount()]) {}

// Every solid box goes into the navigation mesh, so together they must fit its tiles. The first box
// that makes the world too large is named.
bool WorldPlayabilityCheck::FitsOneNavigationMesh(const JsonReader& world, const WorldContent& content) {
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    const auto fits = [&](const glm::vec3& centre, const glm::vec3& size) {
        low = glm::min(low, centre - size * 0.5f);
        high = glm::max(high, centre + size * 0.5f);
        return NavMeshBuilder::FitsOneMesh(low, high, NavMeshBuildSettings());
    };
    const auto report = [&](size_t room, const char* group, size_t index) {
        const glm::vec3 span = high - low;
        world.Member("rooms").Element(room).Member(group).Element(index).Expected(
            "a box within one navigation mesh (the world's solid boxes within about 400 by 400 units)",
            "a box that makes the world " + std::to_string(span.x) + " by " + std::to_string(span.z) +
                " units");
        return false;
    };
    for (size_t room = 0; room < content.rooms.size(); ++room) {
        const RoomContent& boxes = content.rooms[room];
        const std::pair<const char*, const std::vector<BoxContent>*> groups[] = {
            {"floors", &boxes.floors}, {"walls", &boxes.walls}, {"fences", &boxes.fences}};
        for (const auto& [group, boxes] : groups) {
            for (size_t index = 0; index < boxes->size(); ++index) {
                if (!fits((*boxes)[index].position, (*boxes)[index].size))
                    return report(room, group, index);
            }
        }
        // A turned prop stays within a cube as wide as its diagonal.
        for (size_t index = 0; index < boxes.props.size(); ++index) {
            const PropContent& prop = boxes.props[index];
            if (prop.solid && !fits(prop.position, glm::vec3(glm::length(prop.size))))
                return report(room, "props", index);
        }
    }
    return true;
}

// What the world gives. Loot spawners lay their amount once; a source that gives again and again (a
// chest's drop table, refilled on its timer; an enemy spawner's) keeps the unlimited amount, and an
// exchanger sets exchangedFrom. A line exchanger counts as exchanging its first step's first kind for
// its gain.
void WorldPlayabilityCheck::CollectSources() {
    const DropTables& tables = game_.loot.dropTables;
    for (size_t room = 0; room < content_.rooms.size(); ++room) {
        const RoomContent& content = content_.rooms[room];
        for (const LootSpawnerContent& spawner : content.lootSpawners)
            AddSource(room, spawner.position, spawner.lootType).amount = spawner.amount;
        for (const ChestContent& chest : content.chests) {
            if (const auto table = tables.find(chest.dropTable); table != tables.end())
                AddRefilledTable(room, chest.position, table->second);
        }
        CollectFighterSources(room, content);
        for (const ExchangerContent& exchanger : content.exchangers)
            AddSource(room, exchanger.position, exchanger.resultLootType).exchangedFrom =
                exchanger.sourceLootType;
        for (const LineExchangerContent& line : content.lineExchangers) {
            if (!line.steps.empty() && !line.steps.front().requirements.empty())
                AddSource(room, line.steps.front().position, line.gain.lootType).exchangedFrom =
                    line.steps.front().requirements.front().lootType;
        }
    }
    for (size_t index = 0; index < sources_.size(); ++index) {
        Source& source = sources_[index];
        source.cell = grid_.CellAt(source.position);
        sourcesOfRoom_[static_cast<size_t>(source.roomNumber)].push_back(index);
        if (source.cell) {
            sourcesAtCell_.Add(*source.cell, index);
            MarkOccupied(*source.cell);
        }
    }
    sourcesAtCell_.Sort();
}

// A room's enemies come back after they die, so their drops never run out; its boss and its turrets
// fall once and stay down, so only what they surely drop counts. Each drops where it stands.
void WorldPlayabilityCheck::CollectFighterSources(size_t roomIndex, const RoomContent& room) {
    if (room.enemieRoomSpawner && !room.enemieRoomSpawner->enemieSpawners.empty()) {
        const glm::vec3& landing = room.enemieRoomSpawner->enemieSpawners.front().position;
        for (const EnemySpawnData& spawned : room.enemieRoomSpawner->enemySpawnDatas) {
            const EnemyKindContent* kind = game_.enemies.Kind(spawned.enemieType);
            if (kind && spawned.maxCount > 0)
                AddRefilledTable(roomIndex, landing, kind->enemieData.dropLootDatas);
        }
    }
    if (room.boosRoomSpawner) {
        if (const EnemyKindContent* kind = game_.enemies.Kind(room.boosRoomSpawner->enemieType))
            AddSureDrops(roomIndex, room.boosRoomSpawner->enemieSpawner.position,
                         kind->enemieData.dropLootDatas);
    }
    for (const TurretContent& turret : room.turrets) {
        const auto kind = game_.turrets.find(turret.kind);
        const auto table = kind == game_.turrets.end() ? game_.loot.dropTables.end()
                                                       : game_.loot.dropTables.find(kind->second.dropTable);
        if (table != game_.loot.dropTables.end())
            AddSureDrops(roomIndex, turret.position, table->second);
    }
}

void WorldPlayabilityCheck::AddRefilledTable(size_t roomIndex, const glm::vec3& position,
                                             const std::vector<DropLootData>& table) {
    for (const DropLootData& row : table) {
        if (row.dropChance > 0.0f && row.dropCountRange.maxVal > 0 && row.amountRange.maxVal > 0)
            AddSource(roomIndex, position, row.lootType);
    }
}

void WorldPlayabilityCheck::AddSureDrops(size_t roomIndex, const glm::vec3& position,
                                         const std::vector<DropLootData>& table) {
    for (const DropLootData& row : table) {
        const int64_t least = static_cast<int64_t>(row.dropCountRange.minVal) * row.amountRange.minVal;
        if (row.dropChance >= 100.0f && least > 0)
            AddSource(roomIndex, position, row.lootType).amount = least;
    }
}

WorldPlayabilityCheck::Source& WorldPlayabilityCheck::AddSource(size_t roomIndex, const glm::vec3& position,
                                                                LootData::LootType kind) {
    Source& source = sources_.emplace_back();
    source.roomNumber = static_cast<int32_t>(roomIndex + 1);
    source.position = position;
    source.kind = kind;
    return source;
}

void WorldPlayabilityCheck::CollectOpeners() {
    for (size_t room = 0; room < content_.rooms.size(); ++room) {
        const std::vector<DropAreaContent>& areas = content_.rooms[room].dropAreas;
        for (size_t index = 0; index < areas.size(); ++index) {
            Opener opener{static_cast<int32_t>(room + 1), index, &areas[index],
                          grid_.CellAt(areas[index].position)};
            openersShownBy_[static_cast<size_t>(opener.area->reqRoom)].push_back(openers_.size());
            if (opener.cell) {
                openersAtCell_.Add(*opener.cell, openers_.size());
                MarkOccupied(*opener.cell);
            }
            openers_.push_back(opener);
        }
    }
    openersAtCell_.Sort();
}

void WorldPlayabilityCheck::CellItems::Sort() {
    std::sort(items_.begin(), items_.end());
}

void WorldPlayabilityCheck::Simulate() {
    for (size_t room = 0; room < content_.rooms.size(); ++room) {
        if (OpensAtStart(content_, room))
            MarkOpen(static_cast<int32_t>(room + 1));
    }
    // A world without floors has nowhere to walk and nothing to prove; a start on the floor of a room
    // that opens later is allowed, though nothing can be walked to from there until it opens.
    const std::optional<WalkableGrid::CellIndex> start = grid_.CellAt(content_.playerStart);
    const bool onFloor = start && grid_.cell(*start).floorRoom != 0 && !grid_.cell(*start).blocked;
    if (start && Passable(*start))
        WalkFrom(*start);
    else if (grid_.cellCount() > 0 && !onFloor)
        ReportStart();
    while (!roomsToOpen_.empty()) {
        const int32_t room = roomsToOpen_.front();
        roomsToOpen_.pop_front();
        Open(room);
    }
    ReportRespawnPoints();
    ReportRoomsWithoutOpeners();
    if (!ReportClosedRooms(false) && !ReportClosedRooms(true))
        ReportFinish();
}

bool WorldPlayabilityCheck::PassableAt(const glm::vec3& point) const {
    const std::optional<WalkableGrid::CellIndex> cell = grid_.CellAt(point);
    return cell && Passable(*cell);
}

// The room's cells may be passable from now on, even for a walk under way; the rest of the opening
// waits its turn.
void WorldPlayabilityCheck::MarkOpen(int32_t roomNumber) {
    open_[static_cast<size_t>(roomNumber)] = 1;
    for (WalkableGrid::CellIndex cell : grid_.CellsOfRoom(roomNumber)) {
        if (Passable(cell))
            cellFlags_[static_cast<size_t>(cell)] |= kPassable;
    }
    roomsToOpen_.push_back(roomNumber);
}

// The room's floor and fence cells may now be walked: those beside a reached cell carry the walk on.
// Then its loot can be taken where it has been reached, and the openers it shows can be tried.
void WorldPlayabilityCheck::Open(int32_t roomNumber) {
    const uint8_t* const flags = cellFlags_.data();
    const WalkableGrid::Steps steps = grid_.steps();
    for (WalkableGrid::CellIndex cell : grid_.CellsOfRoom(roomNumber)) {
        if ((flags[cell] & (kPassable | kReached)) != kPassable)
            continue;
        bool besideReached = false;
        steps.ForEach(cell,
                      [&](WalkableGrid::CellIndex next) { besideReached |= (flags[next] & kReached) != 0; });
        if (besideReached)
            WalkFrom(cell);
    }
    for (size_t source : sourcesOfRoom_[static_cast<size_t>(roomNumber)])
        TryTake(sources_[source]);
    for (size_t opener : openersShownBy_[static_cast<size_t>(roomNumber)])
        TryOpen(opener);
}

// Breadth first: the order in which sources and openers are met decides which opener is paid first.
// The flags, the queue and the steps are held in locals: every flag written would otherwise make the
// compiler read the members behind them again, in a loop run once for each of a world's cells.
void WorldPlayabilityCheck::WalkFrom(WalkableGrid::CellIndex start) {
    uint8_t* const flags = cellFlags_.data();
    WalkableGrid::CellIndex* const queue = toWalk_.get();
    const WalkableGrid::Steps steps = grid_.steps();
    size_t queued = 0;
    const auto reach = [&](WalkableGrid::CellIndex index) {
        flags[index] |= kReached;
        queue[queued++] = index;
        if (flags[index] & kOccupied)
            MeetWhatStandsOn(index);
    };
    reach(start);
    for (size_t next = 0; next < queued; ++next) {
        steps.ForEach(queue[next], [&](WalkableGrid::CellIndex neighbour) {
            if ((flags[neighbour] & (kPassable | kReached)) == kPassable)
                reach(neighbour);
        });
    }
}

void WorldPlayabilityCheck::MeetWhatStandsOn(WalkableGrid::CellIndex index) {
    sourcesAtCell_.ForEachAt(index, [&](size_t source) { TryTake(sources_[source]); });
    openersAtCell_.ForEachAt(index, [&](size_t opener) {
        openers_[opener].reached = true;
        TryOpen(opener);
    });
}

void WorldPlayabilityCheck::TryTake(Source& source) {
    if (source.taken || !IsOpen(source.roomNumber) || !source.cell || !Reached(*source.cell))
        return;
    source.taken = true;
    if (source.exchangedFrom)
        budget_.AddExchange(*source.exchangedFrom, source.kind);
    else if (source.amount == LootBudget::kUnlimited)
        budget_.AddUnlimited(source.kind);
    else
        budget_.Add(source.kind, source.amount);
    if (!source.exchangedFrom) {
        RetryOpenersWaitingFor(source.kind);
        return;
    }
    // An exchange may make several kinds plentiful at once.
    for (int32_t kind = 0; kind < LootData::kLootTypeCount; ++kind)
        RetryOpenersWaitingFor(static_cast<LootData::LootType>(kind));
}

// An opener that shows and is reached opens its room once the gathered loot pays it; until then it
// waits for the kind it is short of.
void WorldPlayabilityCheck::TryOpen(size_t index) {
    const Opener& opener = openers_[index];
    if (IsOpen(opener.roomNumber) || !opener.reached || !IsOpen(opener.area->reqRoom))
        return;
    if (const LootRequirementContent* shortOf = budget_.FirstShort(opener.area->requirements)) {
        openersWaitingFor_[static_cast<size_t>(shortOf->lootType)].push_back(index);
        return;
    }
    budget_.Pay(opener.area->requirements);
    MarkOpen(opener.roomNumber);
}

void WorldPlayabilityCheck::RetryOpenersWaitingFor(LootData::LootType kind) {
    std::vector<size_t> waiting;
    waiting.swap(openersWaitingFor_[static_cast<size_t>(kind)]);
    for (size_t opener : waiting)
        TryOpen(opener);
}

void WorldPlayabilityCheck::ReportStart() const {
    if (world_.json().contains("playerStart"))
        world_.Member("playerStart").Expected(kFreeFloor);
    else
        world_.Expected(
            "free floor at the middle of the first room's floors, where a world without "
            "playerStart starts",
            "a blocked or missing floor there");
}

// Only a paid drop area opens a room, so a room closed at the start needs one.
void WorldPlayabilityCheck::ReportRoomsWithoutOpeners() const {
    for (size_t room = 0; room < content_.rooms.size(); ++room) {
        if (!OpensAtStart(content_, room) && content_.rooms[room].dropAreas.empty())
            world_.Member("rooms").Element(room).Expected(
                "a room open from the start or with a drop area that opens it",
                "a closed room without drop areas, which never opens");
    }
}

void WorldPlayabilityCheck::ReportRespawnPoints() const {
    for (size_t index = 0; index < content_.respawnPoints.size(); ++index) {
        if (!PassableAt(content_.respawnPoints[index].position))
            world_.Member("respawnPoints").Element(index).Member("position").Expected(kFreeOpenFloor);
    }
}

bool WorldPlayabilityCheck::ReportClosedRooms(bool waitingOnClosedRooms) const {
    bool reported = false;
    for (size_t room = 0; room < content_.rooms.size(); ++room) {
        const auto roomNumber = static_cast<int32_t>(room + 1);
        if (IsOpen(roomNumber))
            continue;
        const Opener* first = nullptr;
        for (const Opener& opener : openers_) {
            if (opener.roomNumber == roomNumber && IsOpen(opener.area->reqRoom) != waitingOnClosedRooms) {
                first = &opener;
                break;
            }
        }
        if (first) {
            ReportWhyClosed(*first);
            reported = true;
        }
        // The rooms of a cycle all wait for each other; naming the first is enough to break it.
        if (reported && waitingOnClosedRooms)
            return true;
    }
    return reported;
}

void WorldPlayabilityCheck::ReportWhyClosed(const Opener& opener) const {
    const JsonReader at = OpenerAt(opener);
    const std::string reqRoom = "room " + std::to_string(opener.area->reqRoom);
    if (!IsOpen(opener.area->reqRoom)) {
        (at.json().contains("reqRoom") ? at.Member("reqRoom") : at)
            .Expected("a reqRoom that can be opened before this room", reqRoom + ", which never opens");
    } else if (!opener.cell || grid_.cell(*opener.cell).floorRoom == 0) {
        at.Member("position").Expected("a point on a floor of the world", "a point off every floor");
    } else if (!opener.reached) {
        at.Member("position")
            .Expected("a point the character can walk to once " + reqRoom + " is open",
                      "a point walled, fenced or propped off");
    } else {
        const LootRequirementContent* shortOf = budget_.FirstShort(opener.area->requirements);
        const size_t index = static_cast<size_t>(shortOf - opener.area->requirements.data());
        at.Member("requirements")
            .Element(index)
            .Member("amount")
            .Expected("at most what the world lays, drops and exchanges before this room opens (" +
                          std::to_string(budget_.Available(shortOf->lootType)) + " " +
                          LootData::LootTypeName(shortOf->lootType) + " left for it)",
                      std::to_string(shortOf->amount));
    }
}

void WorldPlayabilityCheck::ReportFinish() const {
    if (content_.finish && !PassableAt(content_.finish->position))
        world_.Member("finish").Member("position").Expected(kFreeOpenFloor);
    else if (content_.finish && !Reached(*grid_.CellAt(content_.finish->position)))
        world_.Member("finish")
            .Member("position")
            .Expected("a point the character can walk to once every room is open",
                      "a point walled, fenced or propped off");
}

JsonReader WorldPlayabilityCheck::OpenerAt(const Opener& opener) const {
    return world_.Member("rooms")
        .Element(static_cast<size_t>(opener.roomNumber - 1))
        .Member("dropAreas")
        .Element(opener.index);
}
