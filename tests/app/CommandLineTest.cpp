/*
 * Starts the whole program with various arguments and checks what a user or a script would see:
 * the exit status and the text on stdout and stderr. Refused arguments must give status 2 with the
 * usage text, while a window that cannot open gives 1. The stats line is matched field by field in
 * a fixed order, so a field added, renamed or moved has to be changed here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "support/RunProgram.h"

namespace {

struct BadArguments {
    const char* name;
    std::vector<std::string> args;
};

class CommandLineRejects : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRejects, WithUsageAndStatusTwo) {
    ProgramResult run = RunProgram(GetParam().args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("Usage"), std::string::npos) << run.err;
}

// Several cases aim at the step from seconds to frames, at 60 a second: 1e308 overflows a double
// when multiplied by 60, 1e18 gives 6e19 frames, above the unsigned 64-bit limit of about 1.8e19,
// and 1e-9 comes to no whole frame. The seed 18446744073709551616 is 2 to the power 64, one more
// than an unsigned 64-bit number holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(
        BadArguments{"UnknownFlag", {"--fly"}}, BadArguments{"HeadlessWithoutLength", {"--headless"}},
        BadArguments{"NotANumber", {"--headless", "--seconds", "soon"}},
        BadArguments{"NegativeFrames", {"--headless", "--frames", "-3"}},
        BadArguments{"BothLengths", {"--headless", "--seconds", "1", "--frames", "5"}},
        BadArguments{"LengthWithoutHeadless", {"--frames", "5"}},
        BadArguments{"StrayWord", {"--headless", "--frames", "5", "extra"}},
        BadArguments{"HugeSeconds", {"--headless", "--seconds", "1e308"}},
        BadArguments{"NaNSeconds", {"--headless", "--seconds", "nan"}},
        BadArguments{"InfiniteSeconds", {"--headless", "--seconds", "inf"}},
        BadArguments{"SecondsPastTheFrameCount", {"--headless", "--seconds", "1e18"}},
        BadArguments{"SecondsBelowOneFrame", {"--headless", "--seconds", "1e-9"}},
        BadArguments{"FramesPast64Bits", {"--headless", "--frames", "99999999999999999999"}},
        BadArguments{"NegativeSeed", {"--headless", "--frames", "1", "--seed", "-1"}},
        BadArguments{"SeedPast64Bits", {"--headless", "--frames", "1", "--seed", "18446744073709551616"}},
        BadArguments{"EmptySave", {"--headless", "--frames", "1", "--save", ""}},
        BadArguments{"EmptyContent", {"--headless", "--frames", "1", "--content", ""}},
        BadArguments{"HugeScreenshotTime", {"--screenshot", "x.png", "--at", "1e308"}},
        BadArguments{"NaNScreenshotTime", {"--screenshot", "x.png", "--at", "nan"}},
        BadArguments{"EventLogWithoutAutoplay",
                     {"--headless", "--frames", "1", "--event-log", "events.jsonl"}},
        BadArguments{"EmptyEventLog", {"--headless", "--autoplay", "--frames", "1", "--event-log", ""}},
        BadArguments{"UntilWrapWithoutAutoplay", {"--headless", "--frames", "1", "--until-wrap"}},
        BadArguments{"UntilWrapInTheWindow", {"--autoplay", "--until-wrap"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HeadlessStatsEndWithOneParsableLine) {
    ProgramResult run = RunProgram({"--headless", "--seconds", "1", "--save", ":memory:", "--stats"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::smatch match;
    // Only the six fields checked below are captured, so a new group among them shifts the match
    // numbers. Times that depend on the machine have no expected value; three of them are only
    // compared with each other.
    const std::regex line(
        R"(stats: frames=(\d+) sim_s=([\d.]+) wall_s=[\d.]+ frame_p50_us=([\d.]+) frame_p99_us=([\d.]+) )"
        R"(frame_max_us=([\d.]+) load_frames=(\d+) load_max_us=[\d.]+ startup_us=[\d.]+ nav_wait_s=[\d.]+ peak_rss_mb=[\d.]+\n$)");
    ASSERT_TRUE(std::regex_search(run.out, match, line)) << run.out;
    EXPECT_EQ(match[1], "60");
    EXPECT_EQ(match[2], "1.000");
    EXPECT_LE(std::stod(match[3]), std::stod(match[4])) << "the median is not above the 99th percentile";
    EXPECT_LE(std::stod(match[4]), std::stod(match[5])) << "no percentile is above the largest frame";
    EXPECT_EQ(match[6], "1") << "the first frame, which starts the scene built before it, is the only load";
}

TEST(CommandLine, WindowWithoutADisplaySaysSoAndExitsWithOne) {
    // SDL finds its driver or display through these variables; a value left in one could let the
    // window open.
    ProgramResult run = RunProgram({"--save", ":memory:"}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line";
}

}  // namespace
