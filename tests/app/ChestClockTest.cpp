#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/time/RoundTripDate.h"
#include "scene/ChestSceneBuilder.h"
#include "scene/ContentLoader.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TimeZoneScope.h"

namespace {

// A save of the first world whose chests' last-seen moment is set, as a player could with `store set`,
// `hoursAgo` hours before now; then the game runs for a few seconds, in the time zone of the test.
class ChestClockTest : public ::testing::TestWithParam<const char*> {
  protected:
    std::string RunWithClockSet(int hoursAgo) {
        const std::string world = ContentLoader::Embedded()->worlds.front().worldName;
        EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--save", save}).exitStatus, 0);
        const std::string moment = RoundTripDate::Format(WallClock::Now() - std::chrono::hours(hoursAgo));
        EXPECT_EQ(
            RunProgram({"store", "set", ChestSceneBuilder::ClockKey(world), "string", moment, "--save", save})
                .exitStatus,
            0);
        const ProgramResult run = RunProgram({"--headless", "--seconds", "3", "--save", save});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const ProgramResult saved = RunProgram({"store", "get", "SavedChests " + world, "--save", save});
        return saved.exitStatus == 0 ? saved.out : "";
    }

    TimeZoneScope zone{GetParam()};  // the programs run take the zone over
    TempDir folder;
    const std::string save = folder.File("s.db");
};

TEST_P(ChestClockTest, AnHourAwayActivatesTheChestsOfTheOpenRooms) {
    EXPECT_EQ(RunWithClockSet(1), "0\n");
}

TEST_P(ChestClockTest, AClockAnHourAheadLeavesTheChestsWaiting) {
    EXPECT_EQ(RunWithClockSet(-1), "");
}

INSTANTIATE_TEST_SUITE_P(Zones, ChestClockTest, ::testing::ValuesIn(TimeZoneScope::kZones));

}  // namespace
