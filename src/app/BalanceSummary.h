#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/Spread.h"

// The seeds' runs brought together per world: how long the world took, its deaths, coins and purchases,
// and when each room opened, as spreads over the seeds that finished the world.
class BalanceSummary {
  public:
    struct Room {
        std::string name;
        Spread minutes;  // since the world's start, over the seeds that opened it
    };

    struct World {
        int32_t world = 0;
        std::string name;
        std::vector<int> finishedBy;    // seeds
        std::vector<int> unfinishedBy;  // seeds that entered the world and did not finish it
        Spread minutes;
        Spread deaths;
        Spread earned;
        Spread spent;
        Spread upgrades;  // weapon levels bought
        Spread hats;
        std::vector<Room> rooms;  // in the order they first opened in any run
    };

    std::vector<World> worlds;  // every world of the content, by number

    // `worldNames[i]` names world i + 1 (from the content), also when no run reached it.
    static BalanceSummary Of(const std::vector<BalanceRun>& runs, const std::vector<std::string>& worldNames);
};
