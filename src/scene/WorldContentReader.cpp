#include "scene/WorldContentReader.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

namespace {

// How far below a floor's top a start point may lie and still count as standing on it.
constexpr float kStandingTolerance = 0.01f;

float TopOf(const BoxContent& box) {
    return box.position.y + box.size.y * 0.5f;
}

bool IsOver(const BoxContent& floor, const glm::vec3& point) {
    const glm::vec3 half = floor.size * 0.5f;
    return std::abs(point.x - floor.position.x) <= half.x && std::abs(point.z - floor.position.z) <= half.z &&
           point.y >= TopOf(floor) - kStandingTolerance;
}

bool IsOverAFloor(const WorldContent& world, const glm::vec3& point) {
    return std::any_of(world.rooms.begin(), world.rooms.end(), [&](const RoomContent& room) {
        return std::any_of(room.floors.begin(), room.floors.end(),
                           [&](const BoxContent& floor) { return IsOver(floor, point); });
    });
}

// The middle of the floors' footprint, on the highest top; nothing for a room without floors.
std::optional<glm::vec3> FloorCentre(const RoomContent& room) {
    if (room.floors.empty())
        return std::nullopt;
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const BoxContent& floor : room.floors) {
        low = glm::min(low, floor.position - floor.size * 0.5f);
        high = glm::max(high, floor.position + floor.size * 0.5f);
    }
    return glm::vec3((low.x + high.x) * 0.5f, high.y, (low.z + high.z) * 0.5f);
}

// A given start must stand on a floor; without one, the first room's floor centre is the start (the
// origin when that room has no floor).
void SettlePlayerStart(const JsonReader::Fields& in, WorldContent& target) {
    if (!in.Has("playerStart")) {
        if (!target.rooms.empty())
            target.playerStart = FloorCentre(target.rooms.front()).value_or(target.playerStart);
        return;
    }
    if (!IsOverAFloor(target, target.playerStart))
        in.object()
            .Member("playerStart")
            .Expected("a point over a floor of the world (x and z within a floor box, y not below its top)");
}

}  // namespace

void ReadValue(const JsonReader& at, BoxContent& target) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("position", target.position);
        in.Required("size", target.size, NumberLimits::AtLeast(0.01));
    });
}

void ReadValue(const JsonReader& at, LootSpawnerContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("lootType", target.lootType, catalogue);
        in.Required("position", target.position);
        in.Optional("amount", target.amount, NumberLimits::AtLeast(1));
        in.Optional("randomY", target.randomY);
        in.Optional("lootSettings", target.lootSettings);
    });
}

void ReadValue(const JsonReader& at, RoomContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Optional("floors", target.floors);
        in.Optional("walls", target.walls);
        in.Optional("lootSpawners", target.lootSpawners, catalogue);
        in.Optional("floorColour", target.floorColour, NumberLimits::Between(0, 1));
    });
}

void ReadValue(const JsonReader& at, WorldContent& target, const CatalogueKinds& catalogue) {
    at.ReadObject([&](JsonReader::Fields& in) {
        in.Required("worldName", target.worldName);
        const size_t errorsBefore = at.errors().count();
        in.Required("rooms", target.rooms, catalogue);
        in.Optional("playerStart", target.playerStart);
        // The start is checked against the floors only when they and the start itself read well.
        if (at.errors().count() == errorsBefore)
            SettlePlayerStart(in, target);
    });
}
