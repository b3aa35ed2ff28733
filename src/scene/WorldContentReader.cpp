/*
 * Fills a WorldContent from JSON in two passes. The ReadValue overloads read one object each, with
 * the ranges a single value can be held to, and the world's overload reaches the others through
 * its rooms and lists. The Settle functions then test what depends on several values at once, such
 * as a point against the floors or a room number against the number of rooms. They run only if
 * reading added no errors, since they trust the numbers read and use a vector's index to find the
 * same entry in the JSON. Two of them, for the player's start and for the drop areas' rooms, also
 * fill in defaults that depend on the rooms. Problems are collected as errors and reading goes on,
 * so one run can report several.
 */
#include "scene/WorldContentReader.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <set>

#include "scene/EconomyContentReaders.h"
#include "scene/EnemyContentReaders.h"
#include "scene/FightContentReaders.h"
#include "scene/PropBehaviourReader.h"
#include "scene/ShapeKindContent.h"
#include "scene/ShopContentReaders.h"

namespace {

// How far below a floor's top a start point may lie and still count as standing on it.
constexpr float kStandingTolerance = 0.01f;
// Wording for places that may stand in whichever room has a floor under them; places tied to one
// room report their own text.
constexpr const char* kOverAFloor =
    "a point over a floor of the world (x and z within a floor box, y not below its top)";

// A box's position is its centre, so the top lies half the height above it: centre y 1 and height
// 0.5 give 1.25.
float TopOf(const BoxContent& box) {
    return box.position.y + box.size.y * 0.5f;
}

// The edges count as inside and there is no upper limit on height, so a point far above the floor
// passes too. For a floor centred at the origin with size (4, 1, 4) the top is 0.5: (2, 0.495, 0)
// passes, (2, 0.48, 0) is too low and (2.1, 0.5, 0) is off the side.
bool IsOver(const BoxContent& floor, const glm::vec3& point) {
    const glm::vec3 half = floor.size * 0.5f;
    return std::abs(point.x - floor.position.x) <= half.x && std::abs(point.z - floor.position.z) <= half.z &&
           point.y >= TopOf(floor) - kStandingTolerance;
}

// False for a room without floors, so a place that must stand in such a room is reported.
bool IsOverAFloorOf(const RoomContent& room, const glm::vec3& point) {
    return std::any_of(room.floors.begin(), room.floors.end(),
                       [&](const BoxContent& floor) { return IsOver(floor, point); });
}

// Whether the room is open at the start plays no part here; the respawn points test that
// separately.
bool IsOverAFloor(const WorldContent& world, const glm::vec3& point) {
    return std::any_of(world.rooms.begin(), world.rooms.end(),
                       [&](const RoomContent& room) { return IsOverAFloorOf(room, point); });
}

// Chests, exchanger pads and line exchanger steps stand on their own room's floor, where the
// character reaches them once the room is open.
void SettleEconomyPlaces(const JsonReader& world, const WorldContent& target) {
    constexpr const char* kOverTheRoom = "a point over a floor of this room";
    for (size_t index = 0; index < target.rooms.size(); ++index) {
        const RoomContent& room = target.rooms[index];
        // The index counts from 0 in both the vector and the JSON list, so the error path leads to
        // the entry the position was read from.
        const JsonReader at = world.Member("rooms").Element(index);
        // Builds the path for entries lying directly in one of the room's lists. Exchanger steps
        // lie one list deeper, so the loop over lines spells out its own path.
        const auto check = [&](const char* list, size_t element, const char* member, const glm::vec3& point) {
            if (!IsOverAFloorOf(room, point))
                at.Member(list).Element(element).Member(member).Expected(kOverTheRoom);
        };
        for (size_t chest = 0; chest < room.chests.size(); ++chest)
            check("chests", chest, "position", room.chests[chest].position);
        for (size_t exchanger = 0; exchanger < room.exchangers.size(); ++exchanger)
            check("exchangers", exchanger, "position", room.exchangers[exchanger].position);
        for (size_t line = 0; line < room.lineExchangers.size(); ++line) {
            const auto& steps = room.lineExchangers[line].steps;
            for (size_t step = 0; step < steps.size(); ++step) {
                // Only the position where the step is paid must be over a floor; the line's start
                // and the linePoint its cart moves to are not tested.
                if (!IsOverAFloorOf(room, steps[step].position))
                    at.Member("lineExchangers")
                        .Element(line)
                        .Member("steps")
                        .Element(step)
                        .Member("position")
                        .Expected(kOverTheRoom);
            }
        }
    }
}

// The middle of the floors' footprint, on the highest top; nothing for a room without floors.
std::optional<glm::vec3> FloorCentre(const RoomContent& room) {
    // Without this return the infinities below would survive the loop, and adding them would give
    // a centre that is not a number.
    if (room.floors.empty())
        return std::nullopt;
    // The bounds start inside out, so the first floor replaces both of them whatever its
    // coordinates, negative ones included.
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const BoxContent& floor : room.floors) {
        low = glm::min(low, floor.position - floor.size * 0.5f);
        high = glm::max(high, floor.position + floor.size * 0.5f);
    }
    // The middle is that of the rectangle around the floors, not an average of their centres.
    // Floors spanning x from -2 to 2 and from 2 to 8 give x 3; with tops at 0 and 0.3 the y is
    // 0.3.
    return glm::vec3((low.x + high.x) * 0.5f, high.y, (low.z + high.z) * 0.5f);
}

// A given start must stand on a floor; without one, the first room's floor centre is the start (the
// origin when that room has no floor).
void SettlePlayerStart(const JsonReader::Fields& in, WorldContent& target) {
    // The file is asked, not the value: a start left out holds the origin, which a file may also
    // give on purpose.
    if (!in.Has("playerStart")) {
        // front() must not be called on an empty list. With no rooms, or no floors in the first
        // one, the start keeps the value it had.
        if (!target.rooms.empty())
            target.playerStart = FloorCentre(target.rooms.front()).value_or(target.playerStart);
        return;
    }
    // Only a start given in the file is tested; the default above returns before this.
    if (!IsOverAFloor(target, target.playerStart))
        in.object().Member("playerStart").Expected(kOverAFloor);
}

// Each drop area's room defaults to the previous one and must be another room of the world.
void SettleDropAreaRooms(const JsonReader& world, WorldContent& target) {
    const auto roomCount = static_cast<int32_t>(target.rooms.size());
    // Room numbers count from 1 and the vector from 0, hence the number - 1 wherever a room or its
    // JSON is looked up.
    for (int32_t number = 1; number <= roomCount; ++number) {
        RoomContent& room = target.rooms[static_cast<size_t>(number - 1)];
        for (size_t index = 0; index < room.dropAreas.size(); ++index) {
            DropAreaContent& area = room.dropAreas[index];
            // 0 can only mean that the file gave no reqRoom, since the reader accepts 1 and up.
            // Room 3 gets 2 here; room 1 gets 0, which the range test below turns into an error.
            if (area.reqRoom == 0)
                area.reqRoom = number - 1;
            // The required room may come later in the file than this one; it only has to exist and
            // differ from the area's own room.
            if (area.reqRoom >= 1 && area.reqRoom <= roomCount && area.reqRoom != number)
                continue;
            // A reqRoom written in the file is blamed itself. One that was filled in has no member
            // to point at, so the error goes to the drop area.
            const JsonReader at = world.Member("rooms")
                                      .Element(static_cast<size_t>(number - 1))
                                      .Member("dropAreas")
                                      .Element(index);
            (at.json().contains("reqRoom") ? at.Member("reqRoom") : at)
                .Expected("a reqRoom naming another room of the world (1 to " + std::to_string(roomCount) +
                              "; the first room has no previous room to default to)",
                          "room " + std::to_string(area.reqRoom));
        }
    }
}

// The number must lie between 1 and the number of rooms, as it is used to index without a test. An
// explicit isOpenOnStart wins over the default, so room 1 with false starts closed and room 4 with
// true starts open.
bool OpensAtStart(const WorldContent& world, int32_t roomNumber) {
    const RoomContent& room = world.rooms[static_cast<size_t>(roomNumber - 1)];
    return room.isOpenOnStart.value_or(roomNumber == 1);
}

// Each point stands over a floor in a room of the world, and one of them can be used from the first
// start, so that a character dying before any room opens has somewhere to go.
void SettleRespawnPoints(const JsonReader& world, const WorldContent& target) {
    // A world may have no respawn points at all; without this return the test at the end would
    // report the empty list.
    if (target.respawnPoints.empty())
        return;
    const JsonReader points = world.Member("respawnPoints");
    const auto roomCount = static_cast<int32_t>(target.rooms.size());
    bool usableAtStart = false;
    for (size_t index = 0; index < target.respawnPoints.size(); ++index) {
        const RespawnPointContent& point = target.respawnPoints[index];
        if (!IsOverAFloor(target, point.position))
            points.Element(index).Member("position").Expected(kOverAFloor);
        // The reader already holds reqRoom to 1 or more, but the upper end is known only once the
        // rooms are read. Skipping the point here keeps OpensAtStart from indexing past the last
        // room.
        if (point.reqRoom > roomCount) {
            points.Element(index).Member("reqRoom").Expected("a room of the world (1 to " +
                                                             std::to_string(roomCount) + ")");
            continue;
        }
        usableAtStart = usableAtStart || OpensAtStart(target, point.reqRoom);
    }
    // No single point is at fault, so the error names the whole list. With the default opening,
    // points for rooms 2 and 3 alone end up here, while adding one for room 1 satisfies it.
    if (!usableAtStart)
        points.Expected("at least one point whose reqRoom is open from the start",
                        "only points of rooms that open later");
}

void SettleFinish(const JsonReader::Fields& in, const WorldContent& target) {
    // The finish is optional, and back() must not be called on an empty list of rooms.
    if (!target.finish || target.rooms.empty())
        return;
    const RoomContent& last = target.rooms.back();
    const bool overLast = std::any_of(last.floors.begin(), last.floors.end(), [&](const BoxContent& floor) {
        return IsOver(floor, target.finish->position);
    });
    if (!overLast)
        in.object().Member("finish").Member("position").Expected("a point over a floor of the last room");
}

// A turret stands on a floor of its own room, so that it shows and drops in with that room.
void SettleTurrets(const JsonReader& room, const RoomContent& target) {
    // The reader passed in already stands at the room, so the path begins at its turrets rather
    // than at the world's rooms.
    for (size_t index = 0; index < target.turrets.size(); ++index) {
        const glm::vec3& position = target.turrets[index].position;
        if (std::none_of(target.floors.begin(), target.floors.end(),
                         [&](const BoxContent& floor) { return IsOver(floor, position); }))
            room.Member("turrets")
                .Element(index)
                .Member("position")
                .Expected("a point over a floor of its room");
    }
}

// The key serves only to place the error, so it must name the member the shop was read from. A
// world without that shop passes.
void SettleShop(const JsonReader::Fields& in, const WorldContent& target, const char* key,
                const std::optional<glm::vec3>& shop) {
    if (shop && !IsOverAFloor(target, *shop))
        in.object().Member(key).Expected(kOverAFloor);
}

bool IsOverRoomFloor(const RoomContent& room, const glm::vec3& point) {
    return std::any_of(room.floors.begin(), room.floors.end(),
                       [&](const BoxContent& floor) { return IsOver(floor, point); });
}

// Enemies land on their own room's floor; a boss's kill is saved under its key, which no other boss of
// the world may share.
void SettleEnemySpawners(const JsonReader& world, const WorldContent& target) {
    // Declared outside the loop so that keys are compared across rooms.
    std::set<std::string> bossKeys;
    for (size_t index = 0; index < target.rooms.size(); ++index) {
        const RoomContent& room = target.rooms[index];
        const JsonReader at = world.Member("rooms").Element(index);
        if (room.enemieRoomSpawner) {
            const auto& points = room.enemieRoomSpawner->enemieSpawners;
            for (size_t point = 0; point < points.size(); ++point) {
                if (!IsOverRoomFloor(room, points[point].position))
                    at.Member("enemieRoomSpawner")
                        .Member("enemieSpawners")
                        .Element(point)
                        .Member("position")
                        .Expected("a point over a floor of the same room");
            }
        }
        if (!room.boosRoomSpawner)
            continue;
        const JsonReader boss = at.Member("boosRoomSpawner");
        if (!IsOverRoomFloor(room, room.boosRoomSpawner->enemieSpawner.position))
            boss.Member("enemieSpawner").Member("position").Expected("a point over a floor of the same room");
        // insert reports false for a key already in the set. The first boss with a key is accepted
        // and later ones are reported, so three bosses sharing one give two errors.
        if (!bossKeys.insert(room.boosRoomSpawner->key).second)
            boss.Member("key").Expected("a key no other boss of the world has");
    }
}

}  // namespace

void ReadValue(const JsonReader& at, BoxContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        // The lower limit keeps the size positive; IsOver compares distances with half the size,
        // and a negative half could never hold a point.
        in.Required("size", target.size, NumberLimits::AtLeast(0.01));
    });
}

void ReadValue(const JsonReader& at, LootSpawnerContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType, catalogue);
        in.Required("position", target.position);
        // Left out, the amount stays 1, which is what the test for saved spawners below asks for.
        in.Optional("amount", target.amount, NumberLimits::AtLeast(1));
        in.Optional("randomY", target.randomY);
        in.Optional("lootSettings", target.lootSettings);
        in.Optional("saved", target.saved);
        // The saved world loot keeps neither amount nor settings: a saved object comes back carrying 1
        // with its kind's settings.
        if (target.saved && target.amount != 1)
            at.Member("amount").Expected("1 for a saved spawner (saved loot comes back carrying 1)",
                                         std::to_string(target.amount));
        // Empty settings mean that the file gave none, so a saved spawner passes only without
        // them.
        if (target.saved && target.lootSettings)
            at.Member("lootSettings")
                .Expected("no lootSettings for a saved spawner (saved loot comes back with its kind's)");
    });
}

void ReadValue(const JsonReader& at, PropContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("shape", target.shape);
        in.Required("position", target.position);
        in.Required("size", target.size, NumberLimits::Between(0.01, 100));
        in.Optional("rotationY", target.rotationY, NumberLimits::Between(-360, 360));
        in.Optional("colour", target.colour, NumberLimits::Between(0, 1));
        in.Optional("solid", target.solid);
        ReadPropBehaviours(in, target);
    });
}

void ReadValue(const JsonReader& at, DoorContent& target) {
    // Only the position is required. A door giving nothing else is 1.6 wide and 2 high and turns
    // 90 degrees about the vertical.
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Optional("size", target.size, NumberLimits::Between(0.01, 100));
        in.Optional("rotationY", target.rotationY, NumberLimits::Between(-360, 360));
        in.Optional("openRotAngles", target.openRotAngles, NumberLimits::Between(-360, 360));
        // The lower limit rules out a speed of 0, at which the leaf would never arrive. At the
        // default 240 a 90 degree turn takes 0.375 seconds.
        in.Optional("rotSpeed", target.rotSpeed, NumberLimits::Between(1, 3600));
    });
}

// The target comes in already holding the default framing set by RoomContent, so a member left out
// keeps that value.
void ReadValue(const JsonReader& at, FollowCameraSettings& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Optional("angle", target.angle, NumberLimits::Between(-360, 360));
        in.Optional("distance", target.distance, NumberLimits::Between(1, 200));
        in.Optional("targetTrackedObjectOffset", target.targetTrackedObjectOffset,
                    NumberLimits::Between(-100, 100));
        in.Optional("changeTime", target.changeTime, NumberLimits::Between(0, 60));
    });
}

void ReadValue(const JsonReader& at, RespawnPointContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        // Only the lower end can be tested here; SettleRespawnPoints tests the upper one when the
        // number of rooms is known.
        in.Required("reqRoom", target.reqRoom, NumberLimits::AtLeast(1));
    });
}

void ReadValue(const JsonReader& at, LootRequirementContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType, catalogue);
        in.Required("amount", target.amount, NumberLimits::AtLeast(1));
    });
}

void ReadValue(const JsonReader& at, DropAreaContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Required("requirements", target.requirements, catalogue);
        // The limit of 1 keeps 0 free as the sign that no room was given, which
        // SettleDropAreaRooms relies on.
        in.Optional("reqRoom", target.reqRoom, NumberLimits::AtLeast(1));
        // A missing list is left to Required above; this adds an error only for a list that is
        // present but empty, which would leave nothing to pay.
        if (in.Has("requirements") && target.requirements.empty())
            at.Member("requirements").Expected("at least one requirement");
    });
}

void ReadValue(const JsonReader& at, FinishContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Optional("finishActionID", target.finishActionID, NumberLimits::AtLeast(0));
    });
}

void ReadValue(const JsonReader& at, RoomContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        // Counted before the room's members are read, so that errors from rooms read earlier do
        // not stop this room's turret test.
        const size_t errorsBefore = at.errors().count();
        in.Optional("floors", target.floors);
        in.Optional("walls", target.walls);
        in.Optional("lootSpawners", target.lootSpawners, catalogue);
        in.Optional("floorColour", target.floorColour, NumberLimits::Between(0, 1));
        in.Optional("isOpenOnStart", target.isOpenOnStart);
        in.Optional("isSafeRoom", target.isSafeRoom);
        in.Optional("dropAreas", target.dropAreas, catalogue);
        in.Optional("fences", target.fences);
        in.Optional("props", target.props);
        in.Optional("doors", target.doors);
        in.Optional("turrets", target.turrets);
        in.Optional("camera", target.camera);
        in.Optional("enemieRoomSpawner", target.enemieRoomSpawner);
        in.Optional("boosRoomSpawner", target.boosRoomSpawner);
        in.Optional("chests", target.chests);
        in.Optional("exchangers", target.exchangers, catalogue);
        in.Optional("lineExchangers", target.lineExchangers, catalogue);
        in.Optional("completesQuest", target.completesQuest);
        // Turrets need only their own room's floors, so they can be tested before the rest of the
        // world is read. An error raised here also counts for the world's reader, which then
        // leaves out its own checks.
        if (at.errors().count() == errorsBefore)
            SettleTurrets(at, target);
    });
}

void ReadValue(const JsonReader& at, WorldContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("worldName", target.worldName);
        // Counted after worldName, so a bad name alone does not keep the places from being
        // checked.
        const size_t errorsBefore = at.errors().count();
        in.Required("rooms", target.rooms, catalogue);
        in.Optional("playerStart", target.playerStart);
        in.Optional("finish", target.finish);
        in.Optional("respawnPoints", target.respawnPoints);
        in.Optional("weaponShop", target.weaponShop);
        in.Optional("hatShop", target.hatShop);
        in.Optional("upgradeLimits", target.upgradeLimits);
        in.Optional("quests", target.quests);
        in.Optional("worldChests", target.worldChests);
        // The places are checked against the floors only when they and the places themselves read well.
        if (at.errors().count() == errorsBefore) {
            SettlePlayerStart(in, target);
            // The only call here that changes the rooms: from here on a drop area's reqRoom is no
            // longer the 0 of a room left out, unless an error was reported for it.
            SettleDropAreaRooms(at, target);
            SettleFinish(in, target);
            SettleRespawnPoints(at, target);
            SettleShop(in, target, "weaponShop", target.weaponShop);
            SettleShop(in, target, "hatShop", target.hatShop);
            SettleEnemySpawners(at, target);
            SettleEconomyPlaces(at, target);
            SettleQuestReferences(at, target);
        }
    });
}
