/*
 * Checks how rooms open, stay open across a restart and drop their pieces, and also covers the
 * player's room checker and the room door. Paying a room's drop area in full completes it, which
 * calls OpenRoom; the room is saved as open, its borders give way to its floor and contents, its
 * pieces drop, and openers that required it appear. World::Init reads the store, so saved values
 * go in before it, and a restart is played by building the world again over the same file. The
 * door tests use a small scene of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/LootDropArea.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "support/PlayedSounds.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "ui/Banner.h"
#include "ui/FeedbackEffects.h"
#include "ui/GameSounds.h"
#include "world/Room.h"
#include "world/RoomChecker.h"
#include "world/RoomDoor.h"
#include "world/RoomDropController.h"
#include "world/Rooms.h"

namespace {

// World "Yard" with three rooms in a row: room 1 open at start, room 2 opened by a drop area available
// once room 1 is open, room 3 by one available once room 2 is open. Each room has two static pieces,
// a floor collider, border colliders and a content group.
class RoomTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PreferenceStore::Open(":memory:");
        spawned.assign(3, 0);
    }
    void TearDown() override {
        // The scene goes first, so that its objects still have an open store while they are taken
        // down.
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    // Calling this again plays a restart: `rooms` and `spawned` start over, while the store keeps
    // what the earlier run saved.
    void BuildWorld() {
        rooms.clear();
        spawned.assign(3, 0);
        Build([this](Scene& s) {
            auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
            world = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
            worlds->currentWorld = world;
            drops = s.CreateObject("RoomDropController")->AddComponent<RoomDropController>();
            s.CreateObject("Sounds")->AddComponent<GameSounds>();
            BuildFeedback(s);
            GameObject* roomsObject = s.CreateObject("Rooms", world->gameObject);
            roomsObject->AddComponent<Rooms>();
            for (int i = 0; i < 3; ++i)
                rooms.push_back(MakeRoom(s, *roomsObject, i));
            rooms[0]->isOpenOnStart = true;
            // Each opener refers to the room before its own, so the openers are added once the
            // rooms exist. Room 1 gets none.
            for (int i = 1; i < 3; ++i)
                AddOpener(s, *rooms[i], rooms[i - 1]);
        });
        // Runs after the whole layout, since it numbers the rooms, applies their saved state and
        // decides which openers show.
        world->Init();
    }

    // Rooms stand 20 apart. Piece 0 lies 3 from the start point and piece 1 lies 1 from it, so the
    // drop order is the reverse of the child order. The floor is 10 wide with its top at height 0,
    // which leaves a gap from x = 5 to x = 15 between the first two rooms.
    Room* MakeRoom(Scene& s, GameObject& parent, int index) {
        GameObject* object = s.CreateObject("Room" + std::to_string(index + 1), &parent);
        object->transform.SetPosition({20.0f * index, 0.0f, 0.0f});
        auto* room = object->AddComponent<Room>();
        room->staticObjects = s.CreateObject("Static", object);
        for (int piece = 0; piece < 2; ++piece) {
            GameObject* pieceObject = s.CreateObject("Piece", room->staticObjects);
            pieceObject->transform.SetLocalPosition({0.0f, 0.0f, 3.0f - 2.0f * piece});
            pieceObject->AddComponent<MeshRenderer>(Shapes::Box(), nullptr);
        }
        room->roomStartTransform = &s.CreateObject("Start", object)->transform;
        room->dynamicObjects = s.CreateObject("Dynamic", object);
        room->floorCollides = s.CreateObject("Floor", object);
        auto* floor = room->floorCollides->AddComponent<BoxCollider>();
        floor->SetSize({10.0f, 1.0f, 10.0f});
        floor->SetCenter({0.0f, -0.5f, 0.0f});
        room->borderColliders = s.CreateObject("Borders", object);
        room->onRoomSpawned.AddListener([this, index] { ++spawned[index]; });
        return room;
    }

    void AddOpener(Scene& s, Room& room, Room* reqRoom) {
        GameObject* opener = s.CreateObject("Opener", room.gameObject);
        auto* area = opener->AddComponent<LootDropArea>();
        LootDropArea::ReqLootData req;
        req.lootType = LootData::LootType::Coin_1;
        req.reqAmount = 5;
        area->reqLootDatas = {req};
        area->onComplete.AddListener([&room] { room.OpenRoom(); });
        room.openerDatas.push_back({0, opener, area, reqRoom});
    }

    // Feedback with a banner and no bursts or pop-ups: enough to see what a room opening shows.
    void BuildFeedback(Scene& s) {
        GameObject* object = s.CreateObject("Feedback");
        auto* effects = object->AddComponent<FeedbackEffects>();
        effects->banner = object->AddComponent<Banner>();
        effects->banner->label = object->AddComponent<TextLabel>();
        banner = effects->banner;
    }

    // `room` must be 1 or 2 here and in Area: the first room has no openers, and front() of an
    // empty list is undefined.
    GameObject* Opener(int room) const { return rooms[room]->openerDatas.front().openerObject; }
    LootDropArea* Area(int room) const { return rooms[room]->openerDatas.front().lootDropArea; }

    // Pays room `index`'s opener in full and lets the completion and the drop run.
    void PayOpener(int index) {
        // 5 is the full amount AddOpener asks for. `index` counts from 0, so PayOpener(1) opens
        // the room numbered 2. The 120 frames are two seconds at 1/60 s each.
        Area(index)->AddLoot(LootData::LootType::Coin_1, 5);
        RunFrames(120);
    }

    World* world = nullptr;
    RoomDropController* drops = nullptr;
    Banner* banner = nullptr;
    std::vector<Room*> rooms;
    std::vector<int> spawned;
};

TEST_F(RoomTest, RoomsAreNumberedAndNamedByTheirPlaceInTheWorld) {
    BuildWorld();
    ASSERT_EQ(world->rooms->roomsArray.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world->rooms->roomsArray[i], rooms[i]);
        // Numbers start at 1 while the array starts at 0. The name is the stem of the saved keys,
        // as in Yard_Room_1_isOpen.
        EXPECT_EQ(rooms[i]->roomNumber, i + 1);
        EXPECT_EQ(rooms[i]->roomName, "Yard_Room_" + std::to_string(i + 1));
    }
}

struct StoredFlagCase {
    bool stored;
    int32_t value;
    bool open;
};

class RoomStoredFlagTest : public RoomTest, public ::testing::WithParamInterface<StoredFlagCase> {};

TEST_P(RoomStoredFlagTest, OnlyAStoredOneOpensARoom) {
    if (GetParam().stored)
        PreferenceStore::SetInt("Yard_Room_3_isOpen", GetParam().value);
    BuildWorld();
    Room& room = *rooms[2];
    EXPECT_EQ(room.isOpen, GetParam().open);
    EXPECT_EQ(room.staticObjects->activeSelf(), GetParam().open);
    EXPECT_EQ(room.dynamicObjects->activeSelf(), GetParam().open);
    EXPECT_EQ(room.floorCollides->activeSelf(), GetParam().open);
    // The borders are the one part that is active while the room is closed, so they are checked
    // the other way round.
    EXPECT_EQ(room.borderColliders->activeSelf(), !GetParam().open);
    EXPECT_EQ(spawned[2], GetParam().open ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(RoomTest, RoomStoredFlagTest,
                         ::testing::Values(StoredFlagCase{false, 0, false}, StoredFlagCase{true, 1, true},
                                           StoredFlagCase{true, 0, false}, StoredFlagCase{true, 2, false},
                                           StoredFlagCase{true, -1, false}));

TEST_F(RoomTest, ARoomOpenOnStartIsOpenWithoutSavingAndBuildsNoDropList) {
    BuildWorld();
    EXPECT_TRUE(rooms[0]->isOpen);
    // Nothing is written, so this room's being open rests on isOpenOnStart and not on a saved
    // flag.
    EXPECT_FALSE(PreferenceStore::HasKey("Yard_Room_1_isOpen"));
    EXPECT_TRUE(rooms[0]->sortedObjectsToDrop.empty());
    EXPECT_EQ(spawned[0], 1);
}

TEST_F(RoomTest, OpenersShowOnceTheirRequiredRoomIsOpenAndLoadTheirAreaUnderTheRoomKey) {
    // 2 of the 5 coins are already paid. The area finds them under a key built from its room's
    // name.
    PreferenceStore::SetInt("Yard_Room_2_dropArea_0_currAmount_Coin_1", 2);
    BuildWorld();
    EXPECT_TRUE(Opener(1)->activeSelf());
    EXPECT_EQ(Area(1)->key, "Yard_Room_2_dropArea_0");
    EXPECT_EQ(Area(1)->reqLootDatas.front().currAmount, 2);
    EXPECT_FALSE(Opener(2)->activeSelf());
    EXPECT_TRUE(Area(2)->key.empty()) << "an unavailable opener is not loaded";
}

TEST_F(RoomTest, PayingTheOpenerOpensTheRoomSavesItAndRecomputesTheOpeners) {
    BuildWorld();
    std::vector<int32_t> opened;
    // Subscribed after the build, so room 1 being open at start-up cannot appear in the list.
    world->onRoomOpen.Subscribe([&](Room& room) { opened.push_back(room.roomNumber); });
    PayOpener(1);
    Room& room = *rooms[1];
    EXPECT_TRUE(room.isOpen);
    EXPECT_EQ(PreferenceStore::GetInt("Yard_Room_2_isOpen"), 1);
    EXPECT_TRUE(room.staticObjects->activeSelf());
    EXPECT_FALSE(room.borderColliders->activeSelf());
    EXPECT_FALSE(Opener(1)->activeSelf());
    EXPECT_TRUE(Opener(2)->activeSelf());
    EXPECT_EQ(Area(2)->key, "Yard_Room_3_dropArea_0");
    EXPECT_EQ(opened, std::vector<int32_t>({2}));
    EXPECT_EQ(spawned[1], 1) << "after the drop of its pieces";
    for (Transform* piece : room.sortedObjectsToDrop)
        EXPECT_TRUE(piece->gameObject->activeSelf());
    room.OpenRoom();
    RunFrames(120);
    EXPECT_EQ(opened.size(), 1u) << "an open room stays as it is";
}

TEST_F(RoomTest, AnOpeningIsHeardOnceWithItsBannerAndARestartReplaysNeither) {
    TempDir dir;
    // A file takes the place of the in-memory store, because the second half has to read what the
    // first half saved after a close.
    PreferenceStore::Open(dir.File("save.db"));
    BuildWorld();
    PayOpener(1);
    EXPECT_EQ(TimesPlayed(*scene, "roomOpen"), 1);
    EXPECT_EQ(TimesPlayed(*scene, "dropComplete"), 1);
    EXPECT_EQ(banner->text(), "Room 2 open!");
    rooms[1]->OpenRoom();
    RunFrames(10);
    EXPECT_EQ(TimesPlayed(*scene, "roomOpen"), 1) << "an open room is not opened again";
    PreferenceStore::Close();

    PreferenceStore::Open(dir.File("save.db"));
    // The new scene has its own sounds and banner, so what is counted from here on belongs to the
    // restart alone.
    BuildWorld();
    RunFrames(10);
    EXPECT_EQ(TimesPlayed(*scene, "roomOpen"), 0) << "a room open at start-up is not celebrated";
    EXPECT_FALSE(banner->isShowing());
}

TEST_F(RoomTest, OpenedRoomsAreRestoredAcrossARestart) {
    TempDir dir;
    PreferenceStore::Open(dir.File("save.db"));
    BuildWorld();
    PayOpener(1);
    PreferenceStore::Close();

    PreferenceStore::Open(dir.File("save.db"));
    BuildWorld();
    EXPECT_TRUE(rooms[1]->isOpen);
    EXPECT_TRUE(rooms[1]->staticObjects->activeSelf());
    EXPECT_FALSE(rooms[1]->borderColliders->activeSelf());
    EXPECT_TRUE(rooms[1]->sortedObjectsToDrop.empty());
    // BuildWorld set the count back to 0, so this 1 comes from the restart: a room restored as
    // open reports itself spawned without dropping its pieces.
    EXPECT_EQ(spawned[1], 1);
    EXPECT_FALSE(Opener(1)->activeSelf());
    EXPECT_TRUE(Opener(2)->activeSelf());
    EXPECT_FALSE(rooms[2]->isOpen);
    EXPECT_FALSE(PreferenceStore::HasKey("Yard_Room_2_dropArea_0_currAmount_Coin_1"))
        << "the paid area was reset when it completed";
}

TEST_F(RoomTest, MovingARoomAmongItsSiblingsGivesItTheSavedStateOfItsNewPlace) {
    PreferenceStore::SetInt("Yard_Room_2_isOpen", 1);
    Build([this](Scene& s) {
        auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
        world = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
        worlds->currentWorld = world;
        GameObject* roomsObject = s.CreateObject("Rooms", world->gameObject);
        roomsObject->AddComponent<Rooms>();
        rooms = {MakeRoom(s, *roomsObject, 0), MakeRoom(s, *roomsObject, 1)};
    });
    // The move has to come before Init, which numbers rooms by sibling order. The object built
    // first becomes room 2 and takes the flag stored for that place; the other becomes room 1,
    // which has no flag.
    rooms[1]->transform().SetAsFirstSibling();
    world->Init();
    EXPECT_TRUE(rooms[0]->isOpen);
    EXPECT_EQ(rooms[0]->roomNumber, 2);
    EXPECT_FALSE(rooms[1]->isOpen);
}

TEST_F(RoomTest, AClosedRoomListsItsHiddenStaticPiecesInDropOrder) {
    BuildWorld();
    const Room& room = *rooms[2];
    ASSERT_EQ(room.sortedObjectsToDrop.size(), 2u);
    EXPECT_EQ(room.sortedObjectsToDrop[0], room.staticObjects->transform.GetChild(1))
        << "the piece nearer the entry point first";
    EXPECT_EQ(room.sortedObjectsToDrop[1], room.staticObjects->transform.GetChild(0));
}

TEST_F(RoomTest, ACustomDropListIsKeptAsLaidOut) {
    Build([this](Scene& s) {
        auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
        world = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
        worlds->currentWorld = world;
        GameObject* roomsObject = s.CreateObject("Rooms", world->gameObject);
        roomsObject->AddComponent<Rooms>();
        rooms = {MakeRoom(s, *roomsObject, 0)};
    });
    Transform* far = rooms[0]->staticObjects->transform.GetChild(0);
    rooms[0]->curstomDropList = true;
    // The far piece is listed twice and the near one not at all, which sorting the room's pieces
    // could not give, so an unchanged list proves it was left alone. RemoveFromRoomDrop then takes
    // out one entry, not both.
    rooms[0]->sortedObjectsToDrop = {far, far};
    world->Init();
    EXPECT_EQ(rooms[0]->sortedObjectsToDrop, std::vector<Transform*>({far, far}));
    rooms[0]->RemoveFromRoomDrop(far);
    EXPECT_EQ(rooms[0]->sortedObjectsToDrop, std::vector<Transform*>({far}));
}

TEST_F(RoomTest, SelectionSortPutsLowerLayersFirstAndNearerPiecesFirstWithinALayer) {
    std::vector<MeshRenderer*> pieces;
    Room* room = nullptr;
    Build([&](Scene& s) {
        room = s.CreateObject("Room")->AddComponent<Room>();
        room->roomStartTransform = &s.CreateObject("Start")->transform;
        // Heights 0 and 0.5 fall in one layer and height 2 in a higher one. The third piece is
        // nearer the start than the first, about 3.6 against 5, yet comes last because the layer
        // counts before the distance.
        const glm::vec3 places[] = {{0.0f, 0.0f, 5.0f}, {0.0f, 0.5f, 1.0f}, {0.0f, 2.0f, 3.0f}};
        for (const glm::vec3& place : places) {
            GameObject* piece = s.CreateObject("Piece");
            piece->transform.SetPosition(place);
            pieces.push_back(piece->AddComponent<MeshRenderer>(Shapes::Box(), nullptr));
        }
    });
    // The sort works in place, so it gets a copy and `pieces` keeps the layout order to compare
    // with.
    std::vector<MeshRenderer*> sorted = pieces;
    room->SelectionSort(sorted);
    EXPECT_EQ(sorted, std::vector<MeshRenderer*>({pieces[1], pieces[0], pieces[2]}));
}

TEST_F(RoomTest, TheCheckerFollowsTheFloorUnderThePlayerAndKeepsTheLastRoomOutsideAll) {
    RoomChecker* checker = nullptr;
    GameObject* corridor = nullptr;
    BuildWorld();
    scene->CreateObject("Player");
    checker = scene->Find("Player")->AddComponent<RoomChecker>();
    corridor = scene->CreateObject("Corridor");
    // Covers x = 9 to 11 with its top level with the room floors, inside the gap between rooms 1
    // and 2, so the checker finds a floor there that belongs to no room.
    corridor->AddComponent<BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    corridor->transform.SetPosition({10.0f, -0.5f, 0.0f});
    Physics::SyncTransforms();
    RunFrames(1);
    EXPECT_EQ(checker->currentRoom.get(), rooms[0]);
    EXPECT_NEAR(checker->floorPoint.y, 0.0f, 1e-4f);
    checker->transform().SetPosition({10.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(checker->currentRoom.get(), rooms[0]) << "a floor of no room keeps the last room";
    // Here true halts the checker, and false further down sets it going again.
    checker->SetActiveChecker(true);
    // Room 2 has to be opened before the player stands in it, because the floor collider of a
    // closed room is inactive and would not be found.
    PayOpener(1);
    checker->transform().SetPosition({20.0f, 0.0f, 0.0f});
    Physics::SyncTransforms();
    RunFrames(1);
    EXPECT_EQ(checker->currentRoom.get(), rooms[0]) << "stopped";
    checker->SetActiveChecker(false);
    RunFrames(1);
    EXPECT_EQ(checker->currentRoom.get(), rooms[1]);
}

class RoomDoorTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& s) {
            door = s.CreateObject("Door")->AddComponent<RoomDoor>();
            door->openRotAngles = {0.0f, 90.0f, 0.0f};
            door->rotSpeed = 180.0f;
            s.CreateObject("Sounds")->AddComponent<GameSounds>();
        });
        // One frame lets the door start up before closedRot and openRot are read; a request made
        // before that frame has its own test.
        RunFrames(1);
    }
    // The angle in degrees between the door's present rotation and `pose`, whichever way it has
    // turned.
    float AngleTo(const glm::quat& pose) const { return MathUtil::Angle(door->transform().rotation(), pose); }

    RoomDoor* door = nullptr;
};

TEST_F(RoomDoorTest, TurnsAtItsSpeedAndStaysOpenUntilEveryOpenerHasClosed) {
    door->OpenDoor();
    RunFrames(15);
    // 15 frames are 0.25 s, which at 180 degrees per second is 45 degrees. One frame turns 3
    // degrees, so the margin of 3.5 allows for a turn that begins a frame early or late.
    EXPECT_NEAR(AngleTo(door->closedRot), 45.0f, 3.5f) << "180 degrees per second";
    // A second request while the door is still turning raises the open count to 2. The first
    // CloseDoor then leaves 1 and an open door; the second brings the count to 0 and turns it
    // back.
    door->OpenDoor();
    RunFrames(30);
    EXPECT_LT(AngleTo(door->openRot), 0.1f);
    door->CloseDoor();
    RunFrames(40);
    EXPECT_LT(AngleTo(door->openRot), 0.1f) << "one open request is still outstanding";
    door->CloseDoor();
    RunFrames(40);
    EXPECT_LT(AngleTo(door->closedRot), 0.1f);
    EXPECT_EQ(door->runningRoutineCount(), 0);
}

TEST_F(RoomDoorTest, TheDoorSoundsWhenItStartsToOpenNotForEachRequest) {
    // Of two requests in a row, the one that starts the door opening makes the sound, and closing
    // adds none. Once the count is back at 0 and the door has closed, the next request sounds
    // again.
    door->OpenDoor();
    door->OpenDoor();
    RunFrames(30);
    door->CloseDoor();
    door->CloseDoor();
    RunFrames(30);
    EXPECT_EQ(TimesPlayed(*scene, "door"), 1);
    door->OpenDoor();
    EXPECT_EQ(TimesPlayed(*scene, "door"), 2);
}

TEST_F(RoomDoorTest, ARequestBeforeTheDoorsFirstFrameTurnsItOpen) {
    Build([this](Scene& s) {
        GameObject* object = s.CreateObject("Door");
        // This door keeps its default angles and starts turned by 30 degrees. The opening turn is
        // added to that, so it ends at 30 + 90 = 120, which shows that the closed rotation was
        // taken before the turn began.
        object->transform.SetRotation(MathUtil::Euler({0.0f, 30.0f, 0.0f}));
        door = object->AddComponent<RoomDoor>();
    });
    door->OpenDoor();
    RunFrames(60);
    EXPECT_LT(MathUtil::Angle(door->transform().rotation(), MathUtil::Euler({0.0f, 120.0f, 0.0f})), 0.1f);
}

TEST_F(RoomDoorTest, ACloseWithoutAnOpenLeavesTheNextOpenWithoutEffect) {
    door->CloseDoor();
    // The count is not held at 0. The extra close takes it to -1 and the next open only back to 0,
    // so the door stays shut.
    EXPECT_EQ(door->openCount, -1);
    door->OpenDoor();
    RunFrames(40);
    EXPECT_EQ(door->openCount, 0);
    EXPECT_LT(AngleTo(door->closedRot), 0.1f);
}

}  // namespace
