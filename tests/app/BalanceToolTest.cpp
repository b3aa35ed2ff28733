/*
 * Runs the balance subcommand as a whole program and judges it by its exit status, its output and
 * the files it leaves. Status 2 stands for refused arguments, 1 for a report that lacks a seed, 0
 * for a full report. The tests that make a report write into a TempDir of their own and read back
 * the page, the charts or the logs under runs/. The last one plays small content of its own, so
 * that the bot gets round within the time limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BalanceCharts.h"
#include "support/RunProgram.h"
#include "support/SmallContent.h"
#include "support/TempDir.h"

namespace {

struct BadBalanceArguments {
    const char* name;
    std::vector<std::string> args;  // after "balance"
    const char* said;               // part of the message
};

class BalanceRejects : public ::testing::TestWithParam<BadBalanceArguments> {};

TEST_P(BalanceRejects, WithAMessageAndStatusTwo) {
    std::vector<std::string> args{"balance"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramResult run = RunProgram(args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().said), std::string::npos) << run.err;
}

// Seeds are tried on both sides of the range, at 0 and 1001. NaN needs a case of its own because
// it compares false with both bounds, so a check for too small or too large alone lets it through.
// The 100000 jobs count on a machine with fewer processors than that.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceRejects,
    ::testing::Values(
        BadBalanceArguments{"NoOut", {"--seeds", "2"}, "--out is required"},
        BadBalanceArguments{"EmptyOut", {"--out", ""}, "expected a path"},
        BadBalanceArguments{"NoSeeds", {"--out", "x", "--seeds", "0"}, "seeds from 1 to 1000"},
        BadBalanceArguments{"SeedsAsText", {"--out", "x", "--seeds", "four"}, "seeds from 1 to 1000"},
        BadBalanceArguments{"TooManySeeds", {"--out", "x", "--seeds", "1001"}, "seeds from 1 to 1000"},
        BadBalanceArguments{"NoMinutes", {"--out", "x", "--minutes", "0"}, "minutes from 1 to 1440"},
        BadBalanceArguments{"NaNMinutes", {"--out", "x", "--minutes", "nan"}, "minutes from 1 to 1440"},
        BadBalanceArguments{"NoJobs", {"--out", "x", "--jobs", "0"}, "to the processors"},
        BadBalanceArguments{
            "MoreJobsThanProcessors", {"--out", "x", "--jobs", "100000"}, "to the processors"},
        BadBalanceArguments{"UnknownOption", {"--out", "x", "--fast"}, "--fast"},
        BadBalanceArguments{
            "ContentWithMistakes", {"--out", "x", "--content", "/no/such/folder"}, "content"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is missing or shorter than 8 bytes makes the read fail, which turns the stream false
// before the bytes are compared. Binary mode matters because the signature holds line-end
// characters that text mode may translate.
bool IsPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    return file && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

// A missing file gives an empty string, so a caller's search fails with an ordinary test message.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Two seeds for one simulated minute: short of any world's end, but every part of the report is made.
TEST(BalanceTool, WritesThePageItsChartsAndEachSeedsLog) {
    TempDir out;
    const ProgramResult run =
        RunProgram({"balance", "--seeds", "2", "--minutes", "1", "--out", out.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("world 1 Yard: finished by 0 of 2 seeds"), std::string::npos) << run.out;
    const std::string page = ReadAll(out.path() / "report.html");
    EXPECT_NE(page.find("Every seed's run is in the report."), std::string::npos);
    EXPECT_NE(page.find("<li>seed 2 (did not finish; nothing happened after "), std::string::npos) << page;
    for (const std::string& chart :
         {std::string(BalanceCharts::kMinutes), std::string(BalanceCharts::kDeaths),
          std::string(BalanceCharts::kCoins), BalanceCharts::RoomsFile(1), BalanceCharts::CoinsFile(2)}) {
        // Both checks are needed: a chart can exist without the page showing it, and the page can
        // name a chart that was not written.
        EXPECT_TRUE(IsPng(out.path() / chart)) << chart;
        EXPECT_NE(page.find("src=\"" + chart + "\""), std::string::npos) << chart;
    }
    for (const char* log : {"runs/seed-1.jsonl", "runs/seed-2.jsonl"})
        EXPECT_NE(ReadAll(out.path() / log).find(R"("event":"world","world":1)"), std::string::npos) << log;
}

// Seed 2 cannot write its log (a folder is in the way): the report is still written, without it, and
// both the page and the status say so.
TEST(BalanceTool, ASeedWhoseRunFailsIsNamedAsMissing) {
    TempDir out;
    // A directory under the log's own name cannot be opened for writing as a file, whatever the
    // user's permissions.
    std::filesystem::create_directories(out.path() / "runs" / "seed-2.jsonl");
    const ProgramResult run =
        RunProgram({"balance", "--seeds", "2", "--minutes", "1", "--out", out.path().string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("seed 2 is missing"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("seed 1 is missing"), std::string::npos) << run.err;
    const std::string page = ReadAll(out.path() / "report.html");
    EXPECT_NE(page.find("Missing seeds"), std::string::npos);
    EXPECT_NE(page.find("<li>seed 2: "), std::string::npos) << page;
}

// Two small worlds that the bot finishes in seconds: every seed plays the round, and its log ends where
// the game came back to the first world.
TEST(BalanceTool, EverySeedFinishesBothSmallWorldsAndStopsBackAtTheFirst) {
    TempDir content;
    SmallContent::WriteTwoWorlds(content);
    TempDir out;
    const ProgramResult run = RunProgram({"balance", "--seeds", "2", "--minutes", "5", "--content",
                                          content.path().string(), "--out", out.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("world 1 Near: finished by 2 of 2 seeds"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("world 2 Far: finished by 2 of 2 seeds"), std::string::npos) << run.out;
    for (const char* log : {"runs/seed-1.jsonl", "runs/seed-2.jsonl"}) {
        const std::string events = ReadAll(out.path() / log);
        // The log ends in a newline, so the search starts one character before it and finds the
        // newline ahead of the last line: in a log of "a", newline, "b", newline, of size 4, it
        // starts at 2 and finds 1. Searching the whole log would prove nothing, as world 1 is also
        // entered at the start.
        const size_t lastLine = events.rfind('\n', events.size() - 2);
        EXPECT_NE(events.find(R"("event":"world","world":1,"name":"Near"})", lastLine), std::string::npos)
            << events;
    }
}

}  // namespace
