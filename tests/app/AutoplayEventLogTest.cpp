/*
 * Checks the bot's event log from two sides. One test runs the whole program twice with one seed,
 * compares the logs, and holds the events against what the run printed with --stats and left in
 * its save; LoggedRun makes such a run and Parse turns its log into events. The other tests run no
 * game: they give AutoplayEvent single lines that must be refused, and write events out to read
 * them back equal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayEvent.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using Kind = AutoplayEvent::Kind;

// A file that can't be opened gives an empty string, not a failure, so two runs without a log
// would compare equal; the test's check that there are events catches that.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<AutoplayEvent> Parse(const std::string& log) {
    std::vector<AutoplayEvent> events;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::optional<AutoplayEvent> event = AutoplayEvent::FromJsonLine(line);
        // EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value. A
        // bad line fails the test with its text and is left out, and the lines after it are still
        // read.
        EXPECT_TRUE(event) << line;
        if (event)
            events.push_back(*event);
    }
    return events;
}

std::string SavedValue(const std::string& save, const std::string& key) {
    return RunProgram({"store", "get", key, "--save", save}).out;
}

// The room names of the "autoplay: ... rooms=<room>@<seconds>,..." line, joined by commas.
std::string RoomsListedByStats(const std::string& out) {
    const size_t listed = out.find("rooms=");
    if (listed == std::string::npos)
        return "(no rooms= in the output)";
    // Skips the 6 characters of "rooms=" and stops at the line's end; with no newline the count is
    // huge and substr clamps it to the text. "rooms=A@3,B@9" gives the items "A@3" and "B@9", and
    // so "A,B".
    std::istringstream items(out.substr(listed + 6, out.find('\n', listed) - listed - 6));
    std::string rooms;
    for (std::string item; std::getline(items, item, ',');)
        rooms += (rooms.empty() ? "" : ",") + item.substr(0, item.find('@'));
    return rooms;
}

// A minute and a half of the bot in the default game, logged.
struct LoggedRun {
    TempDir folder;
    ProgramResult run;
    std::string log;

    explicit LoggedRun(int seed) {
        run = RunProgram({"--headless", "--autoplay", "--seconds", "90", "--seed", std::to_string(seed),
                          "--save", folder.File("s.db"), "--event-log", folder.File("events.jsonl"),
                          "--stats"});
        log = ReadAll(folder.File("events.jsonl"));
    }
    std::string save() const { return folder.File("s.db"); }
};

TEST(AutoplayEventLog, TheSameSeedLogsTheSameEventsAndTheyAddUpToWhatTheSaveHolds) {
    // Each run has a folder of its own, so the second starts from a fresh save and doesn't resume
    // the first.
    const LoggedRun first(7);
    const LoggedRun again(7);
    ASSERT_EQ(first.run.exitStatus, 0) << first.run.err;
    ASSERT_EQ(again.run.exitStatus, 0) << again.run.err;
    EXPECT_EQ(first.log, again.log);

    const std::vector<AutoplayEvent> events = Parse(first.log);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().kind, Kind::World);
    EXPECT_EQ(events.front().world, 1);
    EXPECT_EQ(events.front().name, ContentLoader::Embedded()->worlds.front().worldName);

    // The rooms the log opens are those the --stats line lists, in order.
    std::string rooms;
    uint64_t earned = 0;
    uint64_t spent = 0;
    std::map<std::string, int> levelBought;
    for (const AutoplayEvent& event : events) {
        EXPECT_EQ(event.world, 1) << event.ToJsonLine();
        if (event.kind == Kind::Room)
            rooms += (rooms.empty() ? "" : ",") + event.name;
        earned += event.kind == Kind::Earn ? event.amount : 0;
        // Upgrade events can carry an amount too, but it isn't added here: the coins going out are
        // counted through spend events alone, so a purchase logged as both is not taken off twice.
        spent += event.kind == Kind::Spend ? event.amount : 0;
        // Later purchases overwrite earlier ones, so a weapon bought to 2 and then to 3 is left at
        // 3, the level the save should hold.
        if (event.kind == Kind::Upgrade)
            levelBought[event.name] = event.level;
    }
    ASSERT_FALSE(rooms.empty()) << "a room opens within the run";
    EXPECT_EQ(rooms, RoomsListedByStats(first.run.out));

    // A fresh save starts with no coins: what came in less what went out is what the bag keeps.
    ASSERT_GT(earned, 0u);
    EXPECT_EQ(SavedValue(first.save(), "bag_Coin_1_LA"), std::to_string(earned - spent) + "\n");
    ASSERT_FALSE(levelBought.empty()) << "the bot buys a weapon level in its first minute and a half";
    for (const auto& [weapon, level] : levelBought)
        EXPECT_EQ(SavedValue(first.save(), "UpgradeLevel " + weapon), std::to_string(level) + "\n") << weapon;
}

struct LineCase {
    const char* name;
    const char* line;
};

class AutoplayEventLineRejects : public ::testing::TestWithParam<LineCase> {};

TEST_P(AutoplayEventLineRejects, AsNoEvent) {
    EXPECT_FALSE(AutoplayEvent::FromJsonLine(GetParam().line));
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. Amounts are unsigned: -5 let through by conversion would read as
// 18446744073709551611.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayEventLineRejects,
    ::testing::Values(LineCase{"CutOffMidLine", R"({"t":12.5,"event":"ro)"}, LineCase{"Empty", ""},
                      LineCase{"NotAnObject", "[1,2]"}, LineCase{"NoTime", R"({"event":"death","world":1})"},
                      LineCase{"TimeAsText", R"({"t":"soon","event":"death","world":1})"},
                      LineCase{"UnknownEvent", R"({"t":1,"event":"dance","world":1})"},
                      LineCase{"WorldAsText", R"({"t":1,"event":"death","world":"one"})"},
                      LineCase{"NegativeAmount", R"({"t":1,"event":"earn","world":1,"amount":-5})"},
                      LineCase{"NameAsNumber", R"({"t":1,"event":"room","world":1,"name":3})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayEventLine, EveryKindReadsBackAsWritten) {
    // The amount 18446744073709551615 is the largest an unsigned 64-bit number holds and has no
    // exact double, so it shows up a reader or writer that goes through floating point. Fields not
    // named here keep their defaults and must come back as such.
    const std::vector<AutoplayEvent> events = {
        {.time = 0.017, .kind = Kind::World, .world = 1, .name = "Yard"},
        {.time = 6.317, .kind = Kind::Room, .world = 1, .name = "Yard_Room_2"},
        {.time = 80.5, .kind = Kind::Death, .world = 2},
        {.time = 81.25, .kind = Kind::Earn, .world = 2, .amount = 18446744073709551615u},
        {.time = 90.0, .kind = Kind::Spend, .world = 2, .amount = 60},
        {.time = 90.0, .kind = Kind::Upgrade, .world = 2, .name = "Gun", .amount = 60, .level = 3},
        {.time = 91.0, .kind = Kind::Hat, .world = 3, .name = "0", .amount = 40},
    };
    for (const AutoplayEvent& event : events) {
        const std::optional<AutoplayEvent> read = AutoplayEvent::FromJsonLine(event.ToJsonLine());
        ASSERT_TRUE(read) << event.ToJsonLine();
        EXPECT_EQ(*read, event) << event.ToJsonLine();
    }
}

}  // namespace
