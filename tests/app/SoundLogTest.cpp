/*
 * Runs the program with --sound-log and compares the clips it lists with what the save says
 * happened. The log is reduced to a count per clip and the store dump to a number of opened rooms,
 * so the two can be matched without fixing how many rooms the bot reaches. A second run checks
 * that a log that cannot be opened does not stop the play.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Clip -> how many lines of the sound log name it.
std::map<std::string, int> CountClips(const std::string& path) {
    std::map<std::string, int> counts;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        double seconds = 0.0;
        std::string clip;
        // A line counts only if it starts with a number followed by a clip name; others are
        // skipped.
        if (fields >> seconds >> clip)
            ++counts[clip];
    }
    return counts;
}

int RoomsOpened(const std::string& save) {
    const ProgramResult dump = RunProgram({"store", "dump", "--save", save});
    int opened = 0;
    std::istringstream lines(dump.out);
    // Matches the dump's key, type and value together, so a room key saved with 0 is not counted.
    for (std::string line; std::getline(lines, line);)
        opened += line.find("_isOpen\tint\t1") != std::string::npos ? 1 : 0;
    return opened;
}

// A played minute, heard: the bot's first minute of the default game lists every sound of what it did.
TEST(SoundLog, AMinuteOfPlayListsItsEventSoundsOneOpeningSoundPerRoomOpened) {
    TempDir folder;
    const std::string save = folder.File("s.db");
    const std::string log = folder.File("sounds.txt");
    const ProgramResult run =
        RunProgram({"--headless", "--autoplay", "--seconds", "60", "--save", save, "--sound-log", log});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::map<std::string, int> clips = CountClips(log);
    const int opened = RoomsOpened(save);
    ASSERT_GE(opened, 1) << "the first room is opened within the minute";
    // A clip that was never logged reads as 0 here, so its absence fails the comparison.
    EXPECT_EQ(clips["roomOpen"], opened);
    EXPECT_EQ(clips["dropComplete"], opened);
    EXPECT_GT(clips["pickup"], 0);
    EXPECT_GT(clips["coin"], 0);
    EXPECT_GT(clips["payTick"], 0);
    EXPECT_GT(clips["step"], 20) << "the character walks most of the minute";
}

TEST(SoundLog, AnUnwritableLogIsReportedAndThePlayGoesOn) {
    TempDir folder;
    // The folder "missing" is never created, so the file cannot be opened.
    const ProgramResult run = RunProgram({"--headless", "--seconds", "1", "--save", ":memory:", "--sound-log",
                                          folder.File("missing/sounds.txt")});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.err.find("cannot write the sound log"), std::string::npos) << run.err;
}

}  // namespace
