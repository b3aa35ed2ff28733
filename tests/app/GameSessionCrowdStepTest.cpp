#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "platform/navigation/NavigationWorld.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Two minutes of the bot's play: the first rooms open and their enemies chase the character and die.
constexpr double kSeconds = 120.0;

// The bot's play from a fresh save in `save`, with the crowd's step on its own thread or inline; returns
// the saved keys as `store dump` lists them, but for the wall-clock ones.
std::string PlayAndDump(const std::string& save, bool stepThreaded) {
    LaunchOptions options;
    options.headless = true;
    options.autoplay = true;
    options.savePath = save;
    GameSession::OpenSave(options);
    {
        GameSession session(options);
        session.scene().service<NavigationWorld>().SetStepThreaded(stepThreaded);
        for (double time = 0.0; time < kSeconds; time += HeadlessRunner::kStep) {
            session.BeginFrame(HeadlessRunner::kStep);
            session.EndFrame();
        }
    }
    const ProgramResult dump = RunProgram({"store", "dump", "--save", save});
    EXPECT_EQ(dump.exitStatus, 0) << dump.err;
    std::istringstream lines(dump.out);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("LastSeen") == std::string::npos)
            kept += line + '\n';
    }
    return kept;
}

TEST(GameSessionCrowdStep, TheSameRunSavesTheSameWithTheStepOnItsThreadOrInline) {
    TempDir folder;
    const std::string threaded = PlayAndDump(folder.File("threaded.db"), true);
    const std::string inline_ = PlayAndDump(folder.File("inline.db"), false);
    ASSERT_NE(threaded.find("_Room_3_isOpen"), std::string::npos) << "the run must get to the fighting";
    EXPECT_EQ(threaded, inline_);
}

}  // namespace
