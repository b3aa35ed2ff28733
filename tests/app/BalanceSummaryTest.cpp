/*
 * Checks how event logs of game runs are cut into worlds and then summed up across seeds. Three
 * short logs are read into one BalanceRun each, and BalanceSummary::Of combines the runs with a
 * list of world names. The first test looks at the runs themselves, the other two at the spreads
 * (min, median, max, count) made from them. The expected figures follow from the times and amounts
 * in the logs, so a change to a log needs the matching expectations changed too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/BalanceSummary.h"

namespace {

// Three seeds' logs over a two-world game. Seed 1 and seed 3 finish both worlds and come back to world 1
// (seed 3 logs on after that, which is not part of the round); seed 2 is cut off in world 2, mid-line.
const char* const kSeedOne = R"({"t":0,"event":"world","world":1,"name":"Yard"}
{"t":30,"event":"earn","world":1,"amount":100}
{"t":60,"event":"room","world":1,"name":"Yard_Room_2"}
{"t":90,"event":"death","world":1}
{"t":100,"event":"spend","world":1,"amount":40}
{"t":100,"event":"upgrade","world":1,"name":"Gun","amount":40,"level":2}
{"t":300,"event":"world","world":2,"name":"Works"}
{"t":340,"event":"earn","world":2,"amount":70}
{"t":400,"event":"room","world":2,"name":"Works_Room_2"}
{"t":700,"event":"world","world":1,"name":"Yard"}
)";
const char* const kSeedTwo = R"({"t":0,"event":"world","world":1,"name":"Yard"}
{"t":20,"event":"earn","world":1,"amount":50}
{"t":120,"event":"room","world":1,"name":"Yard_Room_2"}
{"t":130,"event":"death","world":1}
{"t":200,"event":"death","world":1}
{"t":210,"event":"spend","world":1,"amount":30}
{"t":210,"event":"hat","world":1,"name":"0","amount":30}
{"t":420,"event":"world","world":2,"name":"Works"}
{"t":500,"event":"death","world":2}
{"t":510,"event":"ro)";
const char* const kSeedThree = R"({"t":0,"event":"world","world":1,"name":"Yard"}
{"t":40,"event":"earn","world":1,"amount":80}
{"t":90,"event":"room","world":1,"name":"Yard_Room_2"}
{"t":95,"event":"room","world":1,"name":"Yard_Room_3"}
{"t":600,"event":"world","world":2,"name":"Works"}
{"t":700,"event":"room","world":2,"name":"Works_Room_2"}
{"t":1180,"event":"world","world":1,"name":"Yard"}
{"t":1190,"event":"room","world":1,"name":"Yard_Room_2"}
{"t":1200,"event":"death","world":1}
)";

// Goes through a string stream, so the tests need no log file on disk.
BalanceRun Read(int seed, const char* log) {
    std::istringstream lines(log);
    return BalanceRun::FromLog(seed, lines);
}

class BalanceOverSeeds : public ::testing::Test {
  protected:
    // Must stay declared before summary: members are initialised in the order of their
    // declaration, and summary is made from runs.
    std::vector<BalanceRun> runs{Read(1, kSeedOne), Read(2, kSeedTwo), Read(3, kSeedThree)};
    BalanceSummary summary = BalanceSummary::Of(runs, {"Yard", "Works", "Depot"});
};

// Uses EXPECT rather than ASSERT, so that one call reports each figure that is off. The count is
// the number of seeds that gave a value.
void ExpectSpread(const Spread& spread, double min, double median, double max, size_t count) {
    EXPECT_DOUBLE_EQ(spread.min, min);
    EXPECT_DOUBLE_EQ(spread.median, median);
    EXPECT_DOUBLE_EQ(spread.max, max);
    EXPECT_EQ(spread.count, count);
}

TEST_F(BalanceOverSeeds, EachRunIsCutIntoItsWorldsUpToTheRoundsEnd) {
    EXPECT_TRUE(runs[0].wrapped);
    EXPECT_FALSE(runs[1].wrapped);
    EXPECT_TRUE(runs[2].wrapped);
    EXPECT_EQ(runs[1].skippedLines, 1) << "the line cut off";
    ASSERT_EQ(runs[2].worlds.size(), 2u) << "world 1 again after the round is not a third world";
    EXPECT_EQ(runs[2].worlds[0].roomOpenings.size(), 2u);
    EXPECT_EQ(runs[2].worlds[1].deaths, 0) << "a death after the round is not world 2's";
    EXPECT_DOUBLE_EQ(runs[2].worlds[1].minutes(), 580.0 / 60.0);
    ASSERT_EQ(runs[0].worlds[1].coins.size(), 1u);
    EXPECT_DOUBLE_EQ(runs[0].worlds[1].coins[0].time, 40.0) << "coin times count from the world's start";
    EXPECT_EQ(runs[0].worlds[1].coins[0].earned, 70u);
}

TEST_F(BalanceOverSeeds, TheFirstWorldsFiguresAreSpreadOverTheThreeSeeds) {
    ASSERT_EQ(summary.worlds.size(), 3u);
    const BalanceSummary::World& yard = summary.worlds[0];
    EXPECT_EQ(yard.name, "Yard");
    EXPECT_EQ(yard.finishedBy, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(yard.unfinishedBy.empty());
    // World 2 begins at 300, 420 and 600 seconds in the three logs, hence 5, 7 and 10 minutes.
    ExpectSpread(yard.minutes, 5.0, 7.0, 10.0, 3);
    ExpectSpread(yard.deaths, 0.0, 1.0, 2.0, 3);
    ExpectSpread(yard.earned, 50.0, 80.0, 100.0, 3);
    ExpectSpread(yard.spent, 0.0, 30.0, 40.0, 3);
    // Seed 1 alone has an upgrade, so the values 1, 0 and 0 have the median 0.
    ExpectSpread(yard.upgrades, 0.0, 0.0, 1.0, 3);
    ExpectSpread(yard.hats, 0.0, 0.0, 1.0, 3);
    ASSERT_EQ(yard.rooms.size(), 2u);
    EXPECT_EQ(yard.rooms[0].name, "Yard_Room_2");
    ExpectSpread(yard.rooms[0].minutes, 1.0, 1.5, 2.0, 3);
    EXPECT_EQ(yard.rooms[1].name, "Yard_Room_3");
    // Only seed 3 opens this room, at 95 seconds; a seed without it adds no zero, so the count is
    // 1.
    ExpectSpread(yard.rooms[1].minutes, 95.0 / 60.0, 95.0 / 60.0, 95.0 / 60.0, 1);
}

TEST_F(BalanceOverSeeds, AWorldsFiguresLeaveOutTheSeedsThatDidNotFinishIt) {
    const BalanceSummary::World& works = summary.worlds[1];
    EXPECT_EQ(works.finishedBy, (std::vector<int>{1, 3}));
    EXPECT_EQ(works.unfinishedBy, (std::vector<int>{2}));
    // With two values the median is their mean: 400 seconds (700 - 300) and 580 (1180 - 600) give
    // 490.
    ExpectSpread(works.minutes, 400.0 / 60.0, (400.0 + 580.0) / 2.0 / 60.0, 580.0 / 60.0, 2);
    // Seed 2 died in world 2 at 500 but did not leave that world, so its death is not counted.
    ExpectSpread(works.deaths, 0.0, 0.0, 0.0, 2);
    ExpectSpread(works.rooms.at(0).minutes, 100.0 / 60.0, 100.0 / 60.0, 100.0 / 60.0, 2);

    const BalanceSummary::World& depot = summary.worlds[2];
    EXPECT_EQ(depot.name, "Depot") << "a world no run reached is still in the report";
    EXPECT_TRUE(depot.finishedBy.empty());
    EXPECT_EQ(depot.minutes.count, 0u);
}

}  // namespace
