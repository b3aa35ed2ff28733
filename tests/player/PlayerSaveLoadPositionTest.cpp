/*
 * Runs small scenes to pin how the player's position is stored, read back and snapped onto the
 * navigation mesh, and how overlapped spawn areas turn into a list of rooms. The position tests
 * work through the preference store: a test may put text in it before BuildPlayer, because the
 * first frame run there takes over a saved position. Waits are frame counts: 51 frames fall short
 * of the one-second save interval and 63 pass it. The room tests call the trigger handlers
 * directly, without physics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <chrono>
#include <thread>
#include "core/World.h"
#include "core/WorldsController.h"

#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"
#include "player/PlayerFinishActions.h"
#include "player/PlayerRoomSpawnChecker.h"
#include "player/PlayerSaveLoadPosition.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "world/Room.h"
#include "world/RoomPlayerEnterSpawnArea.h"

namespace {

// World "Yard" and a player placed by the scene at (3, 0, -4.5), saving its position every second.
class PlayerSaveLoadPositionTest : public SceneFixture {
  protected:
    static constexpr const char* kKey = "Yard_PlayerPos";
    static constexpr glm::vec3 kScenePosition{3.0f, 0.0f, -4.5f};

    void SetUp() override {
        SceneFixture::SetUp();
        // Opened before a scene exists, so a test can store a position first and have
        // BuildPlayer's first frame find it. TearDown goes the other way round, with the store
        // closing last.
        PreferenceStore::Open(":memory:");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    // `withFloor` gives the world a navigation surface over a 20 x 20 floor with its top at y = 0.
    void BuildPlayer(bool withFloor = false) {
        Build([this, withFloor](Scene& s) {
            auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
            world = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
            world->worldName = "Yard";
            // The saver's key comes from this world's name, "Yard" giving Yard_PlayerPos, so the
            // world is named and made current before the first frame runs.
            worlds->currentWorld = world;
            if (withFloor)
                AddNavigationFloor(s, *world->gameObject);
            GameObject* player = s.CreateObject("Player");
            player->transform.SetPosition(kScenePosition);
            saver = player->AddComponent<PlayerSaveLoadPosition>();
            saver->saveInterval = 1.0f;
        });
        RunFrames(1);
    }

    void AddNavigationFloor(Scene& s, GameObject& worldObject) {
        auto* navigation = worldObject.AddComponent<NavigationController>();
        navigation->navMeshSurface = worldObject.AddComponent<NavMeshSurface>();
        world->navigationController = navigation;
        GameObject* floor = s.CreateObject("Floor", &worldObject);
        // The box is 1 high and centred at -0.5, so it reaches from y = -1 up to y = 0.
        floor->transform.SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    }

    // Paced frames until the world's rebuild is done, so that the navigation worker can finish.
    bool RunUntilNavigationIsBuilt() {
        // At most 5000 rounds with a sleep of 1 ms in each, so a rebuild that does not finish
        // fails the test after some seconds instead of hanging it. The operation is null until a
        // rebuild has been started, hence the check before isDone.
        for (int frame = 0; frame < 5000; ++frame) {
            const auto& operation = world->navigationController->asyncOperation;
            if (operation && operation->isDone())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        return false;
    }

    glm::vec3 Position() const { return saver->transform().position(); }

    World* world = nullptr;
    PlayerSaveLoadPosition* saver = nullptr;
};

TEST_F(PlayerSaveLoadPositionTest, FirstStartKeepsTheScenePositionAndSavesItAfterTheInterval) {
    BuildPlayer();
    EXPECT_EQ(Position(), kScenePosition);
    RunFrames(50);
    EXPECT_FALSE(PreferenceStore::HasKey(kKey));
    // BuildPlayer ran 1 frame and the wait above 50, so these 12 bring the total to 63, past one
    // second.
    RunFrames(12);
    EXPECT_EQ(PreferenceStore::GetString(kKey), "3 0 -4.5");
}

TEST_F(PlayerSaveLoadPositionTest, TheSavedPositionIsRestoredAcrossARestart) {
    TempDir dir;
    // Replaces the in-memory store of SetUp with a file, which can be closed and opened again
    // under the same name.
    PreferenceStore::Open(dir.File("save.db"));
    BuildPlayer();
    saver->transform().SetPosition({12.5f, 0.0f, -40.25f});
    RunFrames(62);
    EXPECT_EQ(PreferenceStore::GetString(kKey), "12.5 0 -40.25");
    PreferenceStore::Close();

    PreferenceStore::Open(dir.File("save.db"));
    // The new scene puts the player back at (3, 0, -4.5), so the position checked next has to come
    // from the file.
    BuildPlayer();
    EXPECT_EQ(Position(), glm::vec3(12.5f, 0.0f, -40.25f));
}

TEST_F(PlayerSaveLoadPositionTest, PositionsRoundTripThroughTheirText) {
    // The comparison is exact: 0.1 and 123456.7 need enough digits in the text to give back the
    // same float. The sign of -0.0 is not tested, since -0.0 equals 0.0.
    for (glm::vec3 position : {glm::vec3(0.1f, -7.3f, 1e-3f), glm::vec3(123456.7f, 0.0f, -0.0f)}) {
        auto read = PlayerSaveLoadPosition::ParsePosition(PlayerSaveLoadPosition::FormatPosition(position));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, position);
    }
}

class DamagedPositionTest : public PlayerSaveLoadPositionTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedPositionTest, FallsBackToTheScenePositionAndIsOverwrittenAtTheNextSave) {
    PreferenceStore::SetString(kKey, GetParam());
    BuildPlayer();
    EXPECT_EQ(Position(), kScenePosition);
    EXPECT_EQ(saver->runningRoutineCount(), 1) << "no snap for a position that was not loaded";
    RunFrames(62);
    EXPECT_EQ(PreferenceStore::GetString(kKey), "3 0 -4.5");
}

// Among these are too few and too many numbers, a doubled and a trailing space, a decimal comma,
// values that are not finite, and 1e40, which exceeds the largest float of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(PlayerSaveLoadPositionTest, DamagedPositionTest,
                         ::testing::Values("", "abc", "1 2", "1 2 3 4", "1  2 3", "1 2 3 ", "1,5 2 3",
                                           "nan 0 0", "1 2 inf", "1e40 0 0"));

TEST_F(PlayerSaveLoadPositionTest, ALoadedPositionWaitsForTheNavigationRebuildBeforeSnapping) {
    PreferenceStore::SetString(kKey, "1 2 3");
    BuildPlayer();
    EXPECT_EQ(Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    RunFrames(30);
    // One routine is the periodic save, the other the snap.
    EXPECT_EQ(saver->runningRoutineCount(), 2) << "the snap still waits: the world has no rebuild";
    EXPECT_EQ(Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(PlayerSaveLoadPositionTest, ALoadedPositionIsSnappedOntoTheRebuiltMeshAndSaved) {
    PreferenceStore::SetString(kKey, "2 0.3 3");
    BuildPlayer(true);
    world->navigationController->UpdateSurface();
    ASSERT_TRUE(RunUntilNavigationIsBuilt());
    RunFrames(2);
    EXPECT_NEAR(Position().x, 2.0f, 0.05f);
    // The mesh may lie a little above its floor, so this allows up to 0.25, while the check
    // against 0.3 below shows that the character did come down.
    EXPECT_NEAR(Position().y, 0.0f, 0.25f);
    EXPECT_NEAR(Position().z, 3.0f, 0.05f);
    EXPECT_LT(Position().y, 0.3f);
    EXPECT_EQ(PreferenceStore::GetString(kKey), PlayerSaveLoadPosition::FormatPosition(Position()));
    EXPECT_EQ(saver->runningRoutineCount(), 1) << "only the periodic save goes on";
}

TEST_F(PlayerSaveLoadPositionTest, StopSaveEndsSavingAndResetSaveForgetsOnlyThisWorld) {
    PreferenceStore::SetString("Meadow_PlayerPos", "1 1 1");
    BuildPlayer();
    saver->StopSave();
    RunFrames(120);
    EXPECT_FALSE(PreferenceStore::HasKey(kKey));
    // StopSave ended the periodic routine; a direct call still writes.
    saver->SavePosition();
    ASSERT_TRUE(PreferenceStore::HasKey(kKey));
    saver->ResetSave();
    EXPECT_FALSE(PreferenceStore::HasKey(kKey));
    EXPECT_EQ(PreferenceStore::GetString("Meadow_PlayerPos"), "1 1 1");
}

TEST_F(PlayerSaveLoadPositionTest, TheFinishSequenceStopsTheSaving) {
    BuildPlayer();
    auto* finish = saver->gameObject->AddComponent<PlayerFinishActions>();
    finish->DoFinishAction(PlayerFinishActions::kPauseActionID);
    EXPECT_EQ(saver->runningRoutineCount(), 0);
}

// Two rooms, each with a spawn area of two tagged colliders, and one untagged collider in room 1.
class PlayerRoomSpawnCheckerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            for (int number = 1; number <= 2; ++number) {
                auto* room = s.CreateObject("Room")->AddComponent<Room>();
                room->roomNumber = number;
                GameObject* area = s.CreateObject("SpawnArea", room->gameObject);
                area->AddComponent<RoomPlayerEnterSpawnArea>();
                for (int i = 0; i < 2; ++i) {
                    GameObject* trigger = s.CreateObject("Trigger", area);
                    trigger->tag = RoomPlayerEnterSpawnArea::kTag;
                    areas.push_back(trigger->AddComponent<BoxCollider>());
                }
                rooms.push_back(room);
            }
            untagged = s.CreateObject("Other", rooms[0]->gameObject)->AddComponent<BoxCollider>();
            checker = s.CreateObject("Player")->AddComponent<PlayerRoomSpawnChecker>();
        });
        RunFrames(1);
    }

    std::vector<Room*> rooms;
    std::vector<BoxCollider*> areas;  // room 1: 0, 1; room 2: 2, 3
    BoxCollider* untagged = nullptr;
    PlayerRoomSpawnChecker* checker = nullptr;
};

TEST_F(PlayerRoomSpawnCheckerTest, OverlappingAreasOfTwoRoomsListBothAndLeavingOneRemovesOnlyIt) {
    checker->OnTriggerEnter(*areas[0]);
    checker->OnTriggerEnter(*areas[2]);
    checker->OnTriggerEnter(*untagged);
    // Rooms stand in the order in which they were entered, and the untagged collider added none
    // although it belongs to room 1.
    EXPECT_EQ(checker->rooms, std::vector<Room*>({rooms[0], rooms[1]}));
    EXPECT_TRUE(checker->HasRoomNumber(1));
    EXPECT_TRUE(checker->HasRoomNumber(2));
    EXPECT_FALSE(checker->HasRoomNumber(3));
    checker->OnTriggerExit(*areas[0]);
    EXPECT_EQ(checker->rooms, std::vector<Room*>({rooms[1]}));
    checker->OnTriggerExit(*untagged);
    EXPECT_EQ(checker->rooms.size(), 1u);
}

TEST_F(PlayerRoomSpawnCheckerTest, TwoCollidersOfOneRoomListItOnceAndAStayingContactAddsItBack) {
    checker->OnTriggerEnter(*areas[0]);
    checker->OnTriggerEnter(*areas[1]);
    EXPECT_EQ(checker->rooms.size(), 1u);
    // The exit drops the room although areas[1] is still overlapped; a staying contact is what
    // brings it back.
    checker->OnTriggerExit(*areas[0]);
    EXPECT_TRUE(checker->rooms.empty());
    checker->checkerTimer = 0.0f;
    // From a timer of 0, 20 frames are short of 0.5 s and 32 exceed it. The untagged contact then
    // uses up the re-check, so the tagged one has to wait another 31 frames.
    RunFrames(20);
    checker->OnTriggerStay(*areas[1]);
    EXPECT_TRUE(checker->rooms.empty()) << "re-checked at most every 0.5 s";
    RunFrames(12);
    checker->OnTriggerStay(*untagged);
    checker->OnTriggerStay(*areas[1]);
    EXPECT_TRUE(checker->rooms.empty()) << "the first staying contact took the re-check";
    RunFrames(31);
    checker->OnTriggerStay(*areas[1]);
    EXPECT_EQ(checker->rooms, std::vector<Room*>({rooms[0]}));
}

}  // namespace
