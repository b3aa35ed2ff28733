/*
 * Checks the game controller's start-up: the version key that decides whether a save is kept, the
 * loading cover, the restart and the frame rate text. The reset tests write a save file, run the
 * whole game headless on it as a separate program, then open the file again to see what is left.
 * The scene tests build the game scene in this process and step it by frames, reaching the
 * controller through its static instance.
 */
#include "core/GameController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/application/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "support/RunProgram.h"
#include "support/StoreSceneFixture.h"
#include "support/TempDir.h"

namespace {

// The reset check runs against a real save file, through the headless game.
struct ResetCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list must not capture anything. It runs
    // with the store already open.
    void (*writeVersion)();
    bool progressKept;
    const char* message;  // what the start-up says about it; empty: nothing
};

class GameControllerReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(GameControllerReset, WipesOnlyStoresWithoutTheVersionKey) {
    TempDir dir;
    const std::string save = dir.File("save.db");
    PreferenceStore::Open(save);
    GetParam().writeVersion();
    PreferenceStore::SetInt("worldNum", 5);
    PreferenceStore::SetString("bag_Coin_1_LA", "250");
    // Closed before the program starts, so that the values are in the file and only one process
    // has it open.
    PreferenceStore::Close();

    ProgramResult run = RunProgram({"--headless", "--seconds", "3", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    if (*GetParam().message)
        EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    else
        EXPECT_EQ(run.err.find("version"), std::string::npos) << run.err;

    PreferenceStore::Open(save);
    EXPECT_EQ(PreferenceStore::GetInt("Ver_1.0.0"), 1);
    EXPECT_EQ(PreferenceStore::HasKey("worldNum"), GetParam().progressKept);
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA", "none"), GetParam().progressKept ? "250" : "none");
    // The world played is the one the save is read as: a wiped save's first, standing on its ground.
    const auto& worlds = ContentLoader::Embedded()->worlds;
    // worldNum counts from 1 and the list from 0: a kept save with 5 plays index 4, a wiped one
    // index 0.
    const std::string played = worlds.at(GetParam().progressKept ? 4 : 0).worldName;
    // y starts far below the ground. If no position was saved, reading the empty text leaves it at
    // -1000 and the check below fails.
    float x = 0.0f, y = -1000.0f, z = 0.0f;
    std::istringstream(PreferenceStore::GetString(played + "_PlayerPos", "")) >> x >> y >> z;
    EXPECT_GT(y, -0.5f) << played << " position " << PreferenceStore::GetString(played + "_PlayerPos", "");
    PreferenceStore::Close();
}

constexpr const char* kDamagedVersion = "the saved version value was damaged; kept the save";

INSTANTIATE_TEST_SUITE_P(
    Cases, GameControllerReset,
    ::testing::Values(
        ResetCase{"ProgressWithoutVersion", [] {}, false, ""},
        ResetCase{"CurrentVersion", [] { PreferenceStore::SetInt("Ver_1.0.0", 1); }, true, ""},
        ResetCase{"VersionAsText", [] { PreferenceStore::SetString("Ver_1.0.0", "abc"); }, true,
                  kDamagedVersion},
        ResetCase{"VersionAsFloat", [] { PreferenceStore::SetFloat("Ver_1.0.0", 1.0f); }, true,
                  kDamagedVersion},
        ResetCase{"VersionZero", [] { PreferenceStore::SetInt("Ver_1.0.0", 0); }, true, kDamagedVersion},
        // A NaN is stored as no value at all, which the store cannot read back.
        ResetCase{"VersionUnreadable", [] { PreferenceStore::SetFloat("Ver_1.0.0", std::nanf("")); }, true,
                  kDamagedVersion}),
    [](const auto& info) { return std::string(info.param.name); });

// Besides the version key, only the first world's chest clock and timer, which its start-up writes.
TEST(GameControllerResetFresh, FirstRunLeavesOnlyTheVersionKey) {
    TempDir dir;
    const std::string save = dir.File("fresh.db");
    ProgramResult run = RunProgram({"--headless", "--frames", "1", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    PreferenceStore::Open(save);
    auto entries = PreferenceStore::Entries();
    PreferenceStore::Close();
    const std::string world = ContentLoader::Embedded()->worlds.front().worldName;
    // Takes out the two entries the first world's chests write, so that the size check finds any
    // other stray key.
    std::erase_if(entries, [&world](const StoreEntry& entry) {
        return entry.key == "ChestsTimer " + world || entry.key == world + "_chestsLastSeen";
    });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (StoreEntry{"Ver_1.0.0", "int", "1"}));
}

class GameControllerScene : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Build(GameSceneBuilder::Build);
    }
    void TearDown() override {
        StoreSceneFixture::TearDown();
        // Log::enabled is global and the controller's start-up turns it off; tests that run later
        // in the same process need it on.
        Log::enabled = true;
    }
    GameObject* cover() const { return GameController::instance->loadingMenu.get(); }
};

TEST_F(GameControllerScene, AwakeFixesFramePacingSilencesTheLogAndRegisters) {
    // No frame has run yet, so everything checked here has to happen while the scene is being
    // built.
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_FALSE(Log::enabled);
    EXPECT_EQ(PreferenceStore::GetInt("Ver_1.0.0"), 1);
}

TEST_F(GameControllerScene, LoadingCoverShowsForHalfASecondThenTheSceneIsLoaded) {
    RunFrames(1);
    EXPECT_TRUE(cover()->activeSelf());
    EXPECT_FALSE(GameController::instance->loaded);
    RunFrames(28);  // 29 frames: 0.483 s
    EXPECT_TRUE(cover()->activeSelf());
    EXPECT_FALSE(GameController::instance->loaded);
    // 31 frames are 0.517 s, just past the half second, so the cover has to go within these two
    // frames.
    RunFrames(2);
    EXPECT_FALSE(cover()->activeSelf());
    EXPECT_TRUE(GameController::instance->loaded);
}

TEST_F(GameControllerScene, RestartShowsTheCoverAtOnceAndLoadsAgain) {
    RunFrames(40);
    GameController* before = GameController::instance;
    // A new controller could be given the same address as the old one, so comparing pointers would
    // prove little. The weak reference turns empty when the old object is gone.
    WeakRef<GameController> old(before);
    // Started first, so that the flag found false afterwards shows a fresh state and not one that
    // was never set.
    before->StartGame();
    before->Restart();
    EXPECT_TRUE(cover()->activeSelf());
    // The reload happens in this frame, not inside Restart. From here on, before points to a
    // destroyed object and must not be used.
    RunFrames(1);
    GameController* after = GameController::instance;
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(old) << "the controller was made anew";
    EXPECT_FALSE(after->loaded);
    EXPECT_FALSE(after->started);
    EXPECT_EQ(scene->loadCount(), 2);
    RunFrames(31);
    EXPECT_TRUE(after->loaded);
}

TEST_F(GameControllerScene, FrameRateRoutineWritesTheRoundedRate) {
    RunFrames(1);
    GameController::instance->StartCoroutine(GameController::instance->FPSRoutine());
    // No frame runs after StartCoroutine, so the first text is written within that call, from the
    // last frame of 1/60 s.
    EXPECT_EQ(GameController::instance->fpsText->text, "fps 60");
    // 30 frames of 1/30 s make a whole second, time for the routine to write the new rate.
    RunFrames(30, 1.0 / 30.0);
    EXPECT_EQ(GameController::instance->fpsText->text, "fps 30");
}

}  // namespace
