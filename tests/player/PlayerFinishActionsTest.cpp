/*
 * Plays through the end of a world: a finish takes control from the player, runs a fall or a
 * pause, then reloads the scene in the next world. A test builds the game with BuildGame, sets off
 * a finish by its id or by placing the character in the trigger, and counts frames until the
 * scene's load count rises. The world number passes from one load to the next through
 * PreferenceStore, so the checks read the saved keys as well as the rebuilt controllers. The store
 * has to be open before the game is built.
 */
#include "player/PlayerFinishActions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "components/CharacterStateMachine.h"
#include "core/GameController.h"
#include "core/LevelController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/animation/Animator.h"
#include "platform/application/Log.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "player/FollowCamera.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "scene/LevelSceneBuilder.h"
#include "scene/PlayerBuilder.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

constexpr glm::vec3 kFinishPoint{6.0f, 0.0f, 0.0f};

// The game's level part with the real character: three worlds, each a floor whose top is at y = 0 and a
// finish trigger at kFinishPoint (fall in world 1, pause in the others), the character standing at the
// origin, against a real store file. Each world's saved position is set before start-up.
class PlayerFinishActionsTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        PreferenceStore::Open(dir.File("save.db"));
        PreferenceStore::SetInt("Ver_1.0.0", 1);
        for (const char* world : {"World1", "World2", "World3"})
            PreferenceStore::SetString(std::string(world) + "_PlayerPos", "1 0 2");
        Analytics::Reset();
        Analytics::SetOutputPath("");
    }
    void TearDown() override {
        // The scene goes first, so the store is still open while the components are torn down.
        SceneFixture::TearDown();
        PreferenceStore::Close();
        Analytics::Reset();
        Input::Reset();
        // A static switch that outlives the fixture, so it is set back for the tests that follow.
        Log::enabled = true;
    }

    // Without savedWorld the store holds no world number at all, which is how a first start looks.
    // The number has to be stored before Build, since the start-up picks the world from it.
    void BuildGame(std::optional<int32_t> savedWorld = std::nullopt) {
        if (savedWorld)
            PreferenceStore::SetInt("worldNum", *savedWorld);
        Build([](Scene& s) {
            s.CreateObject("GameController")->AddComponent<GameController>();
            GameObject* worlds = s.CreateObject("WorldsController");
            for (int number = 1; number <= 3; ++number) {
                GameObject* world = s.CreateObject("World" + std::to_string(number), worlds);
                GameObject* floor = s.CreateObject("Floor", world);
                floor->SetLayer(LayerMask::NameToLayer("Ground"));
                // The box is 1 high and centred on its object, so a centre at -0.5 puts its top at
                // 0.
                floor->transform.SetPosition({0.0f, -0.5f, 0.0f});
                floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
                // Only the first world starts active, whatever number is saved; changing to world
                // 2 or 3 is left to the start-up.
                world->SetActive(number == 1);
            }
            LevelSceneBuilder::AttachWorlds(*worlds);
            for (int number = 1; number <= 3; ++number) {
                // The worlds were created in order under one parent, so World1 is child 0.
                LevelSceneBuilder::AddWorldFinish(
                    *worlds->children()[number - 1], kFinishPoint,
                    number == 1 ? PlayerFinishActions::kFallActionID : PlayerFinishActions::kPauseActionID);
            }
            PlayerBuilder::Build(s);
            // Finds the character by name, so the character has to be built first.
            LevelSceneBuilder::AddLevelControllers(s, *s.Find("Player"));
        });
        RunFrames(10);  // the character settles on the floor
    }

    // Looked up on every call, because a reload replaces the character and a kept reference would
    // dangle.
    Transform& character() const { return PlayerController::instance->transform(); }
    std::string worldName() const { return WorldsController::instance->currentWorld->worldName; }

    // Runs frames until the scene reloads (at most `limit`) and returns how many ran.
    int RunUntilReload(int limit) {
        // Compared with the count at entry and not with a fixed number, so the helper also works
        // after earlier loads.
        const int loads = scene->loadCount();
        int frames = 0;
        while (scene->loadCount() == loads && frames < limit) {
            // Both values are taken before every frame, so after the loop they show the state just
            // before the frame that reloaded. A savedWorldBeforeReload of 0 means that no number
            // was stored.
            lastHeight = character().position().y;
            savedWorldBeforeReload = PreferenceStore::GetInt("worldNum", 0);
            RunFrames(1);
            ++frames;
        }
        // The reloading frame is counted too. A result equal to limit can also mean that no reload
        // came, so callers that care check the load count.
        return frames;
    }

    TempDir dir;
    float lastHeight = 0.0f;
    int32_t savedWorldBeforeReload = 0;
};

TEST_F(PlayerFinishActionsTest, TheFallTakesControlAndCameraAwayAndPlaysTheFall) {
    BuildGame();
    PlayerFinishActions::instance->DoFinishAction(PlayerFinishActions::kFallActionID);
    EXPECT_FALSE(PlayerController::instance->isControllEnabled);
    EXPECT_FALSE(PlayerController::instance->isInput);
    EXPECT_FALSE(FollowCamera::instance->virtualCamera->enabled());
    const Animator& anims = *PlayerAnimsController::instance->anims;
    EXPECT_EQ(anims.GetCurrentStateInfo(CharacterStateMachine::kFallLayer).name, "Falling");
    // Even an explicit request for input has no effect while control is taken away.
    PlayerController::instance->StartInput();
    EXPECT_FALSE(PlayerController::instance->isInput);
}

TEST_F(PlayerFinishActionsTest, TheFallSinksExactlyThreeUnitsInOneAndAHalfSecondsThenMovesOn) {
    BuildGame();
    // Measured after settling, so the check below compares depths and does not assume that the
    // character stands at exactly 0.
    const float standing = character().position().y;
    PlayerFinishActions::instance->DoFinishAction(PlayerFinishActions::kFallActionID);
    const int frames = RunUntilReload(200);
    // 3 units at 2 units a second is 90 frames of 1/60 s; the arrival is seen in the frame after.
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 91);
    // The height comes from before the reloading frame; the tight tolerance shows that the last
    // step stops at the full depth and does not overshoot it.
    EXPECT_NEAR(lastHeight, standing - PlayerFinishActions::kFallDepth, 1e-4f);
    EXPECT_EQ(savedWorldBeforeReload, 0) << "the world number changed before the fall ended";
    // Building the game counts as the first load, so one reload makes 2.
    EXPECT_EQ(scene->loadCount(), 2);
    EXPECT_EQ(PreferenceStore::GetInt("worldNum"), 2);
    // Finishing drops the position saved for the finished world and keeps the next world's.
    EXPECT_FALSE(PreferenceStore::HasKey("World1_PlayerPos"));
    EXPECT_TRUE(PreferenceStore::HasKey("World2_PlayerPos"));
}

TEST_F(PlayerFinishActionsTest, WalkingIntoTheFinishPausesHalfASecondThenLoadsTheNextWorld) {
    BuildGame(2);
    // Placed straight into the trigger, so one frame is enough for the overlap to set off the
    // finish.
    character().SetPosition(kFinishPoint);
    RunFrames(1);
    EXPECT_FALSE(PlayerController::instance->isControllEnabled);
    const int frames = RunUntilReload(100);
    // Half a second is 30 frames; the frame already run above and the one that notices the end
    // account for one either way.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(savedWorldBeforeReload, 2);
    // The reloaded scene needs a frame of its own to start up before its controllers can be read.
    RunFrames(1);
    EXPECT_EQ(worldName(), "World3");
    EXPECT_TRUE(PlayerController::instance->isControllEnabled);
    EXPECT_FALSE(PreferenceStore::HasKey("World2_PlayerPos"));
    EXPECT_EQ(Analytics::reports().back(),
              (Analytics::Report{Analytics::kGameStarted, "3", std::nullopt, std::nullopt}));
}

TEST_F(PlayerFinishActionsTest, FinishingTheLastWorldStartsOverAtTheFirstWithoutItsPosition) {
    BuildGame(3);
    // An entry that belongs to no world's position, to show that starting over clears other
    // progress too.
    PreferenceStore::SetString("bag_Coin_1_LA", "250");
    PlayerFinishActions::instance->DoFinishAction(PlayerFinishActions::kPauseActionID);
    RunUntilReload(100);
    RunFrames(1);
    EXPECT_EQ(worldName(), "World1");
    EXPECT_EQ(PreferenceStore::GetInt("worldNum"), 1);
    EXPECT_EQ(PreferenceStore::GetInt("Ver_1.0.0"), 1);
    // World1's position goes as well, although World3 was the one finished; an ordinary step to
    // the next world would have kept it.
    for (const char* key : {"World3_PlayerPos", "World1_PlayerPos", "bag_Coin_1_LA"})
        EXPECT_FALSE(PreferenceStore::HasKey(key)) << key;
}

TEST_F(PlayerFinishActionsTest, AnUnknownFinishDoesNothingAndControlStays) {
    BuildGame();
    // The id 2 belongs to neither the fall nor the pause.
    PlayerFinishActions::instance->DoFinishAction(2);
    // Getting the whole limit back means that no frame reloaded the scene.
    EXPECT_EQ(RunUntilReload(60), 60);
    EXPECT_EQ(scene->loadCount(), 1);
    EXPECT_TRUE(PlayerController::instance->isControllEnabled);
    EXPECT_FALSE(PreferenceStore::HasKey("worldNum"));
}

TEST_F(PlayerFinishActionsTest, ARepeatedFinishDuringTheSequenceDoesNotSkipAWorld) {
    BuildGame();
    // Two pauses started together would both end in the frame before the reload.
    for (int32_t id : {PlayerFinishActions::kPauseActionID, PlayerFinishActions::kPauseActionID,
                       PlayerFinishActions::kFallActionID})
        PlayerFinishActions::instance->DoFinishAction(id);
    RunUntilReload(100);
    // One step from world 1. A second pass through the ending would have saved 3.
    EXPECT_EQ(PreferenceStore::GetInt("worldNum"), 2);
    int finishes = 0;
    for (const Analytics::Report& report : Analytics::reports())
        finishes += report.event == Analytics::kGameFinished;
    // All three calls together may report a single finish, including the fall asked for while the
    // pause is running.
    EXPECT_EQ(finishes, 1);
}

}  // namespace
