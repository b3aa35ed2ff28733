#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One thing that happened in an autoplay run, as the balance report reads it: a world entered, a room
// opened, a death, coins earned or spent, a weapon level or a hat bought. Written one JSON object a line
// (`--event-log`), e.g. {"t":6.3,"event":"room","world":1,"name":"Yard_Room_2"}.
struct AutoplayEvent {
    enum class Kind { World, Room, Death, Earn, Spend, Upgrade, Hat };

    double time = 0.0;  // simulated seconds since the run started
    Kind kind = Kind::World;
    int32_t world = 0;    // the world number the event happened in
    std::string name;     // the world's, room's or weapon's name; a hat's id
    uint64_t amount = 0;  // coins earned or spent; the price of what was bought
    int32_t level = 0;    // an upgrade's new level

    std::string ToJsonLine() const;
    // Nothing for a line that is not such an object (a run cut off mid-line, say).
    static std::optional<AutoplayEvent> FromJsonLine(const std::string& line);

    bool operator==(const AutoplayEvent&) const = default;
};
