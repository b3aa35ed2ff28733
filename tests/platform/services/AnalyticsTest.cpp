/*
 * Drives the analytics reports and compares what is kept in memory with the lines that reach a
 * file. Analytics holds its reports and output path in state shared by the whole process, so the
 * fixture resets it around each test and points it at a file in a temporary directory. Tests then
 * redirect that path to reach the failing, memory-only and default cases.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/DataPaths.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset also puts the default output path back, so it has to come before SetOutputPath or
        // the test would write to the real data directory.
        Analytics::Reset();
        Analytics::SetOutputPath(file());
    }
    void TearDown() override { Analytics::Reset(); }

    std::string file() const { return dir.File("analytics.jsonl"); }

    TempDir dir;
};

TEST_F(AnalyticsTest, EachReportIsOneJsonLineAppendedInOrder) {
    Analytics::GameStarted("1");
    Analytics::GameFinished(true, 0, "1");
    Analytics::GameStarted("2");
    EXPECT_EQ(ReadLines(file()),
              (std::vector<std::string>{
                  R"({"event":"game_started","level_name":"1"})",
                  R"({"event":"game_finished","level_name":"1","completed":true,"score":0})",
                  R"({"event":"game_started","level_name":"2"})",
              }));
}

TEST_F(AnalyticsTest, ReportsAreKeptInMemoryAsTheGameMadeThem) {
    Analytics::GameStarted("3");
    Analytics::GameFinished(false, 120, "3");
    EXPECT_EQ(Analytics::reports(), (std::vector<Analytics::Report>{
                                        {"game_started", "3", std::nullopt, std::nullopt},
                                        {"game_finished", "3", false, 120},
                                    }));
    Analytics::Reset();
    EXPECT_TRUE(Analytics::reports().empty());
}

TEST_F(AnalyticsTest, LinesOfEarlierRunsStayAndOddLevelNamesStayValidJson) {
    std::ofstream(file()) << R"({"event":"game_started","level_name":"old"})" << '\n';
    // The quote, newline and backslash all need escaping. A raw newline would split the report and
    // give three lines instead of two.
    const std::string odd = "a \"quoted\"\nname\\";
    Analytics::GameFinished(true, -5, odd);
    const std::vector<std::string> lines = ReadLines(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"game_started","level_name":"old"})");
    const auto parsed = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(parsed.at("level_name"), odd);
    EXPECT_EQ(parsed.at("score"), -5);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenLosesNoReportAndStopsNothing) {
    std::ofstream(dir.File("plain")) << "not a folder";
    // A regular file stands where the path needs a directory, so opening the output fails.
    Analytics::SetOutputPath(dir.File("plain") + "/analytics.jsonl");
    Analytics::GameStarted("1");
    Analytics::GameFinished(true, 0, "1");
    EXPECT_EQ(Analytics::reports().size(), 2u);
    Analytics::SetOutputPath(file());
    Analytics::GameStarted("2");
    // Only the report made after the path works again is in the file; the two earlier ones stay in
    // memory and are not written later.
    EXPECT_EQ(ReadLines(file()), std::vector<std::string>{R"({"event":"game_started","level_name":"2"})"});
}

TEST_F(AnalyticsTest, AnEmptyPathKeepsReportsInMemoryOnly) {
    Analytics::SetOutputPath("");
    Analytics::GameStarted("1");
    EXPECT_EQ(Analytics::reports().size(), 1u);
    EXPECT_TRUE(ReadLines(file()).empty());
}

TEST_F(AnalyticsTest, TheDefaultFileIsInTheDataDirectoryWhichIsMadeWhenMissing) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
    // means the variable was unset, so it is unset again at the end.
    const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
    Analytics::Reset();
    const std::string expected = DataPaths::DataDirectory() + "/analytics.jsonl";
    EXPECT_EQ(Analytics::OutputPath(), expected);
    Analytics::GameStarted("1");
    EXPECT_EQ(ReadLines(expected), std::vector<std::string>{R"({"event":"game_started","level_name":"1"})"});
    if (kept)
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
