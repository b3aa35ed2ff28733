/*
 * Builds the whole game from tiny worlds written as JSON into a temporary folder, and checks how
 * rooms, drop areas, props, doors, respawn points and loot spawners come out and behave. A test
 * may swap the world with UseWorld, but must do so before BuildGame. Many then pay room 2's drop
 * area, which opens the room, and run frames until its pieces have dropped in or the navigation
 * mesh is ready. The preference store is a file in the same folder, so rebuilding the scene on a
 * reopened store shows what a save keeps. The cases at the end only load worlds that must be
 * rejected.
 */
#include "scene/RoomSceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <glm/geometric.hpp>

#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/SingleLootSpawner.h"
#include "platform/navigation/NavMesh.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"
#include "player/PlayerController.h"
#include "player/RespawnPoint.h"
#include "player/RespawnPointsController.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "scene/LootSceneBuilder.h"
#include "scene/NavigationWait.h"
#include "scene/PlayerBuilder.h"
#include "scene/PropBehavioursBuilder.h"
#include "scene/RoomFurnitureBuilder.h"
#include "scene/WorldSceneBuilder.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "world/Room.h"
#include "world/RoomDoor.h"

namespace {

using Files = std::map<std::string, std::string>;

// Bounds the waits for a payment and for a drop-in, so that a room that never opens fails the test
// instead of hanging it.
constexpr int kPayFrameLimit = 900;
constexpr const char* kOpenKey = "Tiny_Room_2_isOpen";

// The last of the three closing braces does not belong to the loot: it ends the game.json object
// that LoadWorlds begins, so this text has to come last there.
const std::string kLoot = R"("loot": {"bagKey": "bag", "catalogue": [
  {"lootType": "Coin_1", "icon": "coin",
   "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
   "lootSettings": {"collectMinRadius": 1.5}}],
  "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2},
                       "dropTimeRange": {"minVal": 0.5, "maxVal": 1}, "maxAngle": 360, "angleRotation": 0}}})";

// Room 1 (z -5..5) opens through a gap at x -1.5..1.5 onto room 2 (z 5..15), which is closed and fenced
// across that gap; its drop area, asking for 3 coins, lies in room 1 before the gap, and room 1 lays 4
// coins, away from the start and the drop area. The extras are appended to the members of the drop
// area, the world and room 2.
std::string Tiny(const std::string& dropAreaExtra = "", const std::string& worldExtra = "",
                 const std::string& secondRoomExtra = "") {
    // Each extra is pasted in as it stands, so it must bring its own leading comma, as in ',
    // "reqRoom": 3'. The walls are centred at x -3 and 3 and are 3 wide, so they end at -1.5 and
    // 1.5, and the fence of width 3 at x 0 fills exactly that gap.
    return R"({"worldName": "Tiny", "playerStart": [0, 0, -3])" + worldExtra + R"(, "rooms": [
  {"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
   "walls": [{"position": [-3, 0.35, 4.75], "size": [3, 1.7, 0.5]},
             {"position": [3, 0.35, 4.75], "size": [3, 1.7, 0.5]}],
   "lootSpawners": [{"lootType": "Coin_1", "position": [-3.5, 0.3, -1], "amount": 4}]},
  {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
   "fences": [{"position": [0, 0.35, 4.75], "size": [3, 1.7, 0.5]}],
   "dropAreas": [{"position": [0, 0, 3], "requirements": [{"lootType": "Coin_1", "amount": 3}])" +
           dropAreaExtra + "}]" + secondRoomExtra + "}]}";
}

void Write(const TempDir& dir, const Files& files) {
    std::filesystem::create_directories(dir.path() / "worlds");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the loader reads them.
    for (const auto& [path, text] : files)
        std::ofstream(dir.path() / path, std::ios::binary) << text;
}

// A folder playing `worlds` in order, as worlds/1.json, 2.json ...
ContentLoadResult LoadWorlds(const TempDir& dir, const std::vector<std::string>& worlds) {
    Files files;
    std::string list;
    for (size_t index = 0; index < worlds.size(); ++index) {
        const std::string name = std::to_string(index + 1);
        files["worlds/" + name + ".json"] = worlds[index];
        // The comma goes before each name except the first, so two worlds give "1", "2".
        list += (index ? ", \"" : "\"") + name + "\"";
    }
    files["game.json"] = R"({"worlds": [)" + list + "], " + kLoot;
    Write(dir, files);
    return ContentLoader::Load(ContentSource::Folder(dir.path()));
}

// The one world lands in worlds/1.json, the path that the rejection cases expect in their errors.
ContentLoadResult LoadWorld(const TempDir& dir, const std::string& world) {
    return LoadWorlds(dir, {world});
}

class RoomSceneBuilderTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A default world is loaded for each test; a test that needs another one replaces content_
        // before it builds the scene.
        UseWorld(Tiny());
        PreferenceStore::Open(folder_.File("save.db"));
    }

    void UseWorld(const std::string& world) { UseWorlds({world}); }
    void UseWorlds(const std::vector<std::string>& worlds) {
        const ContentLoadResult loaded = LoadWorlds(folder_, worlds);
        content_ = loaded.content;
        // A failed load prints the loader's own errors, which point to the mistake in the JSON.
        ASSERT_TRUE(content_) << ::testing::PrintToString(loaded.errors);
    }

    // The store is closed and opened again and the scene built anew, as a restart of the game does.
    void Restart() {
        // The scene goes while the store is still open, so objects being destroyed do not meet a
        // closed store. TearDown keeps the same order.
        scene.reset();
        PreferenceStore::Close();
        PreferenceStore::Open(folder_.File("save.db"));
        BuildGame();
    }

    // Without the frames run first, the operation of an earlier mesh could still stand as done and
    // the wait would end at once with the old paths. The leading :: is needed because this member
    // hides the free function of the same name.
    bool RunUntilNavigationIsBuilt() {
        RunFrames(2);  // a rebuild asked for starts a frame later
        return ::RunUntilNavigationIsBuilt(*scene->Find("Tiny")->GetComponent<NavigationController>(),
                                           [this] { RunFrames(1); });
    }

    // Searches under every root, so loot is counted whichever object it hangs from, be it laid by
    // a spawner or brought back from the save.
    std::vector<Loot*> LyingLoot() const {
        std::vector<Loot*> lying;
        for (const auto& root : scene->roots()) {
            for (Loot* loot : root->GetComponentsInChildren<Loot>())
                lying.push_back(loot);
        }
        return lying;
    }

    // Puts the character on the loot and leaves time for the pick-up. The position is read before
    // any frame runs.
    void Collect(const Loot& loot) {
        PlayerController::instance->transform().SetPosition(loot.transform().position());
        RunFrames(120);
    }

    // The result of the search is left in the path's status, which callers check before they rely
    // on the corners.
    static NavMeshPath PathBetween(glm::vec3 from, glm::vec3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    void BuildGame() {
        Build(GameSceneBuilder::For(content_));
        RunFrames(2);
    }

    ::Room& FirstRoom() const { return *scene->Find("Tiny_Room_1")->GetComponent<::Room>(); }
    ::Room& SecondRoom() const { return *scene->Find("Tiny_Room_2")->GetComponent<::Room>(); }
    // The name must be that of a group of room 2, as the result is used unchecked. Inactive groups
    // are found as well, which the tests of the closed room rely on.
    GameObject& Group(const char* name) const { return *SecondRoom().transform().Find(name)->gameObject; }
    GameObject& DropArea() const {
        return *SecondRoom()
                    .transform()
                    .Find(std::string(RoomSceneBuilder::kDropAreaPrefix) + "0")
                    ->gameObject;
    }

    // The character, with coins in its bag, put on the drop area; frames run until the room opens.
    bool PayTheDropArea() {
        // Five coins are more than the three the drop area asks for, so the payment cannot stall
        // for lack of them.
        scene->Find("PlayerLootContainer")
            ->GetComponent<LootContainer>()
            ->AddLoot(LootData::LootType::Coin_1, 5);
        PlayerController::instance->transform().SetPosition(DropArea().transform.position());
        // Stops as soon as the room counts as open, while its pieces are still dropping in. A test
        // that needs them in place has to wait for onRoomSpawned as well.
        for (int frame = 0; frame < kPayFrameLimit && !SecondRoom().isOpen; ++frame)
            RunFrames(1);
        return SecondRoom().isOpen;
    }

    // Holds the worlds, game.json and save.db. It lives as long as the fixture object, so TearDown
    // has closed the store before the folder is destroyed.
    TempDir folder_;
    std::shared_ptr<const ContentPackage> content_;
};

TEST_F(RoomSceneBuilderTest, AClosedRoomIsHiddenAndFencedWithItsDropAreaShowing) {
    BuildGame();
    EXPECT_FALSE(SecondRoom().isOpen);
    EXPECT_FALSE(Group(WorldSceneBuilder::kStaticObjects).activeSelf());
    EXPECT_FALSE(Group(WorldSceneBuilder::kFloorColliders).activeSelf());
    EXPECT_TRUE(Group(WorldSceneBuilder::kBorderColliders).activeSelf());
    // The drop area must not depend on the room's hidden groups, or there would be no way to pay
    // for a closed room.
    EXPECT_TRUE(DropArea().activeInHierarchy());
    EXPECT_TRUE(scene->Find("Tiny_Room_1")->GetComponent<::Room>()->isOpen);
    EXPECT_EQ(SecondRoom().roomStartTransform, &DropArea().transform) << "it drops in from its threshold";
}

TEST_F(RoomSceneBuilderTest, PayingItsDropAreaOpensTheRoomAndSavesIt) {
    BuildGame();
    ASSERT_TRUE(PayTheDropArea());
    EXPECT_EQ(PreferenceStore::GetInt(kOpenKey, 0), 1);
    EXPECT_TRUE(Group(WorldSceneBuilder::kFloorColliders).activeSelf());
    EXPECT_FALSE(Group(WorldSceneBuilder::kBorderColliders).activeSelf());
}

TEST_F(RoomSceneBuilderTest, AnOpenedRoomIsOpenAgainAfterTheStoreIsReopened) {
    BuildGame();
    ASSERT_TRUE(PayTheDropArea());
    scene.reset();
    PreferenceStore::Close();
    PreferenceStore::Open(folder_.File("save.db"));
    BuildGame();
    // Nothing is paid after the rebuild, so the room can be open only because the store says so.
    EXPECT_TRUE(SecondRoom().isOpen);
    EXPECT_TRUE(Group(WorldSceneBuilder::kStaticObjects).activeSelf());
    EXPECT_FALSE(DropArea().activeInHierarchy());
}

// Room 2 with a solid box turned about the vertical and a sphere one walks through.
const std::string kProps = R"(, "props": [
    {"shape": "box", "position": [0, 0.5, 10], "size": [6, 1, 1], "rotationY": 30},
    {"shape": "sphere", "position": [-4, 0.3, 12], "size": [0.6, 0.6, 0.6], "colour": [0.2, 0.4, 0.9],
     "solid": false}])";

TEST_F(RoomSceneBuilderTest, PropsStandInTheStaticPiecesAndOnlySolidOnesCollideAsObstacles) {
    UseWorld(Tiny("", "", kProps));
    BuildGame();
    std::vector<GameObject*> props;
    for (const auto& child : Group(WorldSceneBuilder::kStaticObjects).children()) {
        if (child->name == "Prop")
            props.push_back(child.get());
    }
    // The props keep the order of the content, so index 0 is the box and index 1 the sphere.
    ASSERT_EQ(props.size(), 2u);
    const BoxCollider* box = props[0]->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), glm::vec3(6.0f, 1.0f, 1.0f));
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(props[0]->layer(), LayerMask::NameToLayer("Obstacle"));
    EXPECT_NEAR(props[0]->transform.eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(props[1]->GetComponent<BoxCollider>(), nullptr);
    // The mesh sits on the child "Model" while the collider sits on the prop itself. The list of
    // things to drop holds the child, so the collider keeps its place as the shape comes down.
    MeshRenderer* sphere = props[1]->transform.Find("Model")->gameObject->GetComponent<MeshRenderer>();
    ASSERT_NE(sphere, nullptr);
    // The content gives three colour components; the fourth, the opacity, becomes 1.
    EXPECT_EQ(sphere->material().color, glm::vec4(0.2f, 0.4f, 0.9f, 1.0f));
    for (const GameObject* prop : props) {
        const Transform* model = prop->transform.Find("Model");
        EXPECT_NE(std::find(SecondRoom().sortedObjectsToDrop.begin(), SecondRoom().sortedObjectsToDrop.end(),
                            model),
                  SecondRoom().sortedObjectsToDrop.end())
            << "drops in with the room";
    }
}

TEST_F(RoomSceneBuilderTest, OnceTheRoomOpensPathsGoRoundSolidPropsAndThroughOthers) {
    UseWorld(Tiny("", "", kProps));
    BuildGame();
    ASSERT_TRUE(PayTheDropArea());
    // The mesh has to be rebuilt after the opening, because the closed room's floor was not active
    // when the first one was made.
    ASSERT_TRUE(RunUntilNavigationIsBuilt());
    // The straight line at x 0 would run through the box centred at z 10, so a complete path needs
    // at least one corner besides its two ends.
    const NavMeshPath round = PathBetween({0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, 13.0f});
    ASSERT_EQ(round.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(round.corners.size(), 2u) << "round the box";
    // Turned by 30 degrees, the box reaches about 2.85 to each side (3 x 0.866 + 0.5 x 0.5), so
    // the line at x -4 clears it and meets only the sphere at z 12. Two corners are just the start
    // and the end.
    const NavMeshPath through = PathBetween({-4.0f, 0.0f, 10.5f}, {-4.0f, 0.0f, 13.5f});
    ASSERT_EQ(through.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(through.corners.size(), 2u) << "straight through the sphere";
}

// Room 2's door hangs in the gap between the rooms, its hinge at the gap's left side.
const std::string kDoor =
    R"(, "doors": [{"position": [-1.5, 0, 4.75], "size": [3, 2, 0.12], "openRotAngles": [0, 90, 0], "rotSpeed": 180}])";

// Room 2 with a bobbing box, a gate that slides 2 units along its own x (turned 90 degrees: towards -z)
// 0.2 s after the room is in, a sign that fades while the character is near and a ball that goes 0.5 s
// after the room is in.
const std::string kBehavingProps = R"(, "props": [
    {"shape": "box", "position": [3, 0.5, 10], "size": [1, 1, 1],
     "behaviours": [{"kind": "bob", "amplitude": [0, 0.5, 0], "speed": 3}]},
    {"shape": "box", "position": [-3, 0.5, 12], "size": [2, 1, 0.2], "rotationY": 90, "solid": false,
     "behaviours": [{"kind": "move", "offset": [2, 0, 0], "time": 0.5, "delay": 0.2}]},
    {"shape": "box", "position": [0, 1, 14], "size": [2, 1, 0.2],
     "behaviours": [{"kind": "fadeNear", "distanceRange": {"minVal": 2, "maxVal": 5}}]},
    {"shape": "sphere", "position": [2, 0.5, 7], "size": [1, 1, 1], "solid": false,
     "behaviours": [{"kind": "hide", "delay": 0.5}]}])";

TEST_F(RoomSceneBuilderTest, PropBehavioursWaitUntilTheRoomHasDroppedInAndMoveTheShapeFromItsRestingPlace) {
    UseWorld(Tiny("", "", kBehavingProps));
    BuildGame();
    std::vector<Transform*> motions;
    std::vector<Transform*> models;
    for (const auto& child : Group(WorldSceneBuilder::kStaticObjects).children()) {
        if (child->name != "Prop")
            continue;
        // A prop with behaviours has one more level, prop, motion, model. The behaviours move the
        // middle one and the drop moves the model, so the two do not overwrite each other.
        motions.push_back(child->transform.Find(PropBehavioursBuilder::kMotion));
        ASSERT_NE(motions.back(), nullptr);
        models.push_back(motions.back()->Find("Model"));
        ASSERT_NE(models.back(), nullptr) << "the shape hangs under its motion";
    }
    ASSERT_EQ(motions.size(), 4u);
    bool droppedIn = false;
    // The listener is added before the payment, so the event cannot be missed.
    SecondRoom().onRoomSpawned.AddListener([&droppedIn] { droppedIn = true; });
    ASSERT_TRUE(PayTheDropArea());
    int dropFrames = 0;
    for (; !droppedIn && dropFrames < kPayFrameLimit; ++dropFrames) {
        // Checked before each frame, so the frame that ends the drop, in which the behaviours may
        // already start, is not held to this rule.
        for (const Transform* motion : motions)
            ASSERT_EQ(motion->localPosition(), glm::vec3(0.0f)) << "nothing moves while the shape drops";
        RunFrames(1);
    }
    ASSERT_TRUE(droppedIn);
    EXPECT_GT(dropFrames, 10) << "the drop takes a while";
    EXPECT_TRUE(models[3]->gameObject->activeInHierarchy());

    // By the end of these 60 frames the bob must have reached its peak, the ball's 0.5 s must be
    // over, and the gate must be through its 0.2 s of delay and 0.5 s of sliding.
    float highestBob = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highestBob = std::max(highestBob, motions[0]->localPosition().y);
        EXPECT_NEAR(models[0]->position().y, motions[0]->position().y, 1e-4f)
            << "the drop left the shape at rest";
    }
    EXPECT_NEAR(highestBob, 0.5f, 0.02f);
    EXPECT_FALSE(models[3]->gameObject->activeInHierarchy()) << "the ball has gone";
    // A quarter turn about the vertical points the gate's x along -z, so an offset of 2 takes it
    // from z 12 to z 10 and leaves x at -3.
    EXPECT_NEAR(models[1]->position().x, -3.0f, 1e-3f) << "the gate has slid along its own x: towards -z";
    EXPECT_NEAR(models[1]->position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(models[1]->position().y, 0.5f, 1e-3f);

    // Held by reference, so the second reading below sees the value the behaviour has written
    // since.
    const Material& sign = models[2]->gameObject->GetComponent<MeshRenderer>()->material();
    EXPECT_FLOAT_EQ(sign.GetFloat(Material::kAlpha, -1.0f), 1.0f) << "far from the character: solid";
    PlayerController::instance->transform().SetPosition({0.0f, 0.0f, 12.0f});
    RunFrames(1);
    // The sign is at height 1 and z 14, so from z 12 on the ground it is the root of 2² + 1²,
    // about 2.24, away. In the range 2 to 5 that gives (2.24 - 2) / 3, about 0.08.
    EXPECT_NEAR(sign.GetFloat(Material::kAlpha, -1.0f), (std::sqrt(5.0f) - 2.0f) / 3.0f, 0.02f);
}

TEST_F(RoomSceneBuilderTest, ADoorHasNoColliderAndAnAreaOnEachSideOfTheDoorway) {
    UseWorld(Tiny("", "", kDoor));
    BuildGame();
    const Transform* hinge = Group(WorldSceneBuilder::kStaticObjects).transform.Find("Door");
    ASSERT_NE(hinge, nullptr);
    EXPECT_NE(hinge->gameObject->GetComponent<RoomDoor>(), nullptr);
    // The flag takes in inactive objects; the room is still closed and its static group is hidden.
    EXPECT_TRUE(hinge->gameObject->GetComponentsInChildren<BoxCollider>(true).empty());
    const Transform& content = Group(WorldSceneBuilder::kDynamicObjects).transform;
    // The areas hang in the dynamic group, not under the hinge, so they do not swing with the
    // leaf.
    const Transform* front = content.Find("DoorArea_0_front");
    const Transform* back = content.Find("DoorArea_0_back");
    ASSERT_TRUE(front && back);
    // Each area's centre lies more than half its depth from the doorway's plane at z 4.75, so
    // neither area reaches across it.
    EXPECT_GT(front->position().z, 4.75f + RoomFurnitureBuilder::kDoorAreaDepth * 0.5f);
    EXPECT_LT(back->position().z, 4.75f - RoomFurnitureBuilder::kDoorAreaDepth * 0.5f);
    // The hinge is at x -1.5 and the leaf is 3 wide, which puts its middle at x 0.
    EXPECT_NEAR(front->position().x, 0.0f, 1e-4f) << "in front of the leaf's middle";
}

TEST_F(RoomSceneBuilderTest, TheDoorOpensWhileTheCharacterIsNearAndClosesOnceItHasLeft) {
    UseWorld(Tiny("", "", kDoor));
    BuildGame();
    ASSERT_TRUE(PayTheDropArea());  // the character stands on the pad, inside the area before the door
    const RoomDoor& door = *Group(WorldSceneBuilder::kStaticObjects)
                                .transform.Find("Door")
                                ->gameObject->GetComponent<RoomDoor>();
    RunFrames(60);
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared: near 1 means the same pose, whatever the sign.
    EXPECT_GT(std::abs(glm::dot(door.transform().rotation(), door.openRot)), RoomDoor::kSamePoseDot);
    PlayerController::instance->transform().SetPosition({0.0f, 0.0f, 6.5f});  // through, on the far side
    RunFrames(10);
    // Leaving the near area takes one off and entering the far one adds one, so the count stays at
    // 1 and the door does not close on the character.
    EXPECT_EQ(door.openCount, 1) << "left one area for the other";
    // z 12 lies beyond both areas, so the count falls to 0 and the door has time to swing back.
    PlayerController::instance->transform().SetPosition({0.0f, 0.0f, 12.0f});
    RunFrames(60);
    EXPECT_EQ(door.openCount, 0);
    EXPECT_GT(std::abs(glm::dot(door.transform().rotation(), door.closedRot)), RoomDoor::kSamePoseDot);
}

TEST_F(RoomSceneBuilderTest, TheDoorLeavesTheDoorwayWalkable) {
    UseWorld(Tiny("", "", kDoor));
    BuildGame();
    ASSERT_TRUE(PayTheDropArea());
    ASSERT_TRUE(RunUntilNavigationIsBuilt());
    // The leaf is as wide as the gap, so if it counted as an obstacle there would be no complete
    // path between the rooms.
    EXPECT_EQ(PathBetween({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 12.0f}).status, NavMeshPathStatus::PathComplete);
}

TEST_F(RoomSceneBuilderTest, ARoomTakesItsCameraFramingAndKeysLeftOutKeepTheDefaults) {
    UseWorld(Tiny("", "", R"(, "camera": {"angle": [60, 15, 0], "distance": 24, "changeTime": 0.5})"));
    BuildGame();
    const FollowCameraSettings defaults = PlayerBuilder::Framing();
    const FollowCameraSettings& framing = SecondRoom().followCameraSettings;
    EXPECT_EQ(framing.angle, glm::vec3(60.0f, 15.0f, 0.0f));
    EXPECT_EQ(framing.distance, 24.0f);
    EXPECT_EQ(framing.changeTime, 0.5f);
    // The content above does not set this offset, so it shows a default surviving beside the keys
    // that are given.
    EXPECT_EQ(framing.targetTrackedObjectOffset, defaults.targetTrackedObjectOffset);
    EXPECT_EQ(FirstRoom().followCameraSettings.angle, defaults.angle);
    EXPECT_EQ(FirstRoom().followCameraSettings.distance, defaults.distance);
}

TEST_F(RoomSceneBuilderTest, RespawnPointsStandUnderTheWorldsControllerTiedToTheirRooms) {
    UseWorld(Tiny("", R"(, "respawnPoints": [{"position": [0, 0, -2], "reqRoom": 1},
                                             {"position": [0, 0, 12], "reqRoom": 2}])"));
    BuildGame();
    ASSERT_NE(RespawnPointsController::instance, nullptr);
    const auto& points = RespawnPointsController::instance->respawnPoints;
    ASSERT_EQ(points.size(), 2u);
    // reqRoom counts rooms from 1, and the points keep the order of the content.
    EXPECT_EQ(points[0]->reqRoom.get(), &FirstRoom());
    EXPECT_EQ(points[1]->reqRoom.get(), &SecondRoom());
    EXPECT_EQ(points[1]->transform().position(), glm::vec3(0.0f, 0.0f, 12.0f));
    // From z 11 the point at z 12 is 1 away and the one at z -2 is 13 away. The nearer is passed
    // over because its required room is closed, and once that room opens the same question gives
    // the other answer.
    EXPECT_EQ(RespawnPointsController::instance->GetClosestRespawnPoint({0.0f, 0.0f, 11.0f}),
              glm::vec3(0.0f, 0.0f, -2.0f))
        << "room 2 is still closed";
    ASSERT_TRUE(PayTheDropArea());
    EXPECT_EQ(RespawnPointsController::instance->GetClosestRespawnPoint({0.0f, 0.0f, 11.0f}),
              glm::vec3(0.0f, 0.0f, 12.0f));
}

// Room 1 holds a saved coin before its ordinary one, far enough from the start not to be picked up there.
const std::string kSavedSpawner = R"({"lootType": "Coin_1", "position": [3.5, 0.3, -1], "saved": true}, )";
// The number is the spawner's place in the room's list. The saved spawner is put in front of the
// ordinary one, so it has 0 and the ordinary one 1.
constexpr const char* kLaidKey = "Tiny_Room_1_lootSpawner_0_laid";

std::string TinyWithSavedSpawners() {
    std::string world = Tiny();
    const std::string list = R"("lootSpawners": [)";
    // Goes in right after the opening bracket of the first such list, that of room 1; the comma
    // that ends kSavedSpawner parts it from the coin already there. The searched text must match
    // the one in Tiny exactly, spaces included.
    world.insert(world.find(list) + list.size(), kSavedSpawner);
    return world;
}

TEST_F(RoomSceneBuilderTest, ASavedSpawnerLaysItsObjectOnceAndTheSavedLootKeepsItUntilCollected) {
    UseWorld(TinyWithSavedSpawners());
    BuildGame();
    EXPECT_EQ(LootSceneBuilder::LaidKey("Tiny", 1, 0), kLaidKey);
    EXPECT_EQ(PreferenceStore::GetInt(kLaidKey, 0), 1);
    EXPECT_FALSE(PreferenceStore::HasKey("Tiny_Room_1_lootSpawner_1_laid")) << "ordinary spawners keep none";
    // Two spawners lay two objects: the ordinary one's amount of 4 is carried by a single object.
    EXPECT_EQ(LyingLoot().size(), 2u);

    Restart();
    const std::vector<Loot*> lying = LyingLoot();
    // A third object would mean that the spawner had ignored its laid key and put a second coin on
    // top of the restored one.
    ASSERT_EQ(lying.size(), 2u) << "the saved loot lays it again, the spawner does not";
    const auto saved =
        std::find_if(lying.begin(), lying.end(), [](const Loot* loot) { return loot->isFromSaved; });
    ASSERT_NE(saved, lying.end());
    EXPECT_LT(glm::distance((*saved)->transform().position(), glm::vec3(3.5f, 0.3f, -1.0f)), 1e-4f);

    Collect(**saved);
    EXPECT_EQ(PreferenceStore::GetString("SavedLootData Tiny", "?"), "");
    // After this restart neither source brings the saved coin back: the laid key holds the spawner
    // off, and the saved loot no longer lists it.
    Restart();
    ASSERT_EQ(LyingLoot().size(), 1u) << "collected for good; the ordinary coin is back";
    EXPECT_FALSE(LyingLoot().front()->isFromSaved);
}

TEST_F(RoomSceneBuilderTest, SavedSpawnersOfAnotherWorldAreLeftAlone) {
    const std::string other = R"({"worldName": "Other", "rooms": [
        {"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
         "lootSpawners": [{"lootType": "Coin_1", "position": [3, 0.3, 3], "saved": true}]}]})";
    // The first world of the list is the one played at the start, so "Other" is loaded as content
    // but must leave no keys in the store.
    UseWorlds({TinyWithSavedSpawners(), other});
    BuildGame();
    const std::string tinyLoot = PreferenceStore::GetString("SavedLootData Tiny");
    EXPECT_NE(tinyLoot, "");
    EXPECT_FALSE(PreferenceStore::HasKey("Other_Room_1_lootSpawner_0_laid"));
    EXPECT_FALSE(PreferenceStore::HasKey("SavedLootData Other"));

    // Worlds are counted from 1 here, so 2 selects "Other". The number is stored before the
    // restart because the rebuilt scene reads it.
    PreferenceStore::SetInt("worldNum", 2);
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt("Other_Room_1_lootSpawner_0_laid", 0), 1);
    EXPECT_NE(PreferenceStore::GetString("SavedLootData Other"), "");
    // Playing the second world must leave the first one's saved loot exactly as it was.
    EXPECT_EQ(PreferenceStore::GetString("SavedLootData Tiny"), tinyLoot);
    EXPECT_EQ(LyingLoot().size(), 1u) << "only the played world's loot lies about";
    ASSERT_NE(RespawnPointsController::instance, nullptr);
    EXPECT_EQ(RespawnPointsController::instance->transform().parent()->gameObject->name, "Other")
        << "the played world's points are the ones chosen from";
}

TEST_F(RoomSceneBuilderTest, ASpawnerInAClosedRoomLaysOnceTheRoomHasDroppedIn) {
    std::string world = Tiny(
        "", "", R"(, "lootSpawners": [{"lootType": "Coin_1", "position": [3, 0.3, 12], "saved": true}])");
    UseWorld(world);
    BuildGame();
    bool spawned = false;
    SecondRoom().onRoomSpawned.AddListener([&spawned] { spawned = true; });
    // The flag lets the search find the spawner while its room is still closed.
    const auto* spawner = SecondRoom().gameObject->GetComponentInChildren<SingleLootSpawner>(true);
    ASSERT_NE(spawner, nullptr);
    // Looks only under the spawner's own object, so room 1's coins do not count.
    const auto laidHere = [spawner] {
        return spawner->gameObject->GetComponentInChildren<Loot>() != nullptr;
    };
    EXPECT_FALSE(PreferenceStore::HasKey("Tiny_Room_2_lootSpawner_0_laid"));
    ASSERT_TRUE(PayTheDropArea());
    // PayTheDropArea returns once the room counts as open, which is before the drop-in ends; that
    // gap is what this checks.
    EXPECT_FALSE(laidHere()) << "nothing lies there while the floor is still dropping in";
    for (int frame = 0; frame < kPayFrameLimit && !spawned; ++frame)
        RunFrames(1);
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(laidHere());
    EXPECT_EQ(PreferenceStore::GetInt("Tiny_Room_2_lootSpawner_0_laid", 0), 1);
    EXPECT_NE(PreferenceStore::GetString("SavedLootData Tiny", ""), "");
}

// One world the loader has to refuse. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique among the cases.
struct BadRoom {
    const char* name;
    std::string world;
    std::string message;  // what follows "<file>: "
};

// Needs no scene or store: the loader alone is under test.
class BadRoomContent : public ::testing::TestWithParam<BadRoom> {};

TEST_P(BadRoomContent, IsRejectedNamingFilePathAndExpectation) {
    TempDir dir;
    const ContentLoadResult result = LoadWorld(dir, GetParam().world);
    EXPECT_FALSE(result.content);
    // Exactly one error is expected, so each case should break a single rule and be valid
    // otherwise.
    ASSERT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
    const std::string start = (dir.path() / "worlds/1.json").string() + ": " + GetParam().message;
    // Only the start is compared, so a case may leave off the tail of a message; the first one
    // stops after "(1 to 2".
    EXPECT_TRUE(result.errors.front().starts_with(start))
        << "expected: " << start << "\n  " << result.errors.front();
}

// Paths in the messages count from 0 while reqRoom counts from 1. In rooms[1], which is room 2, a
// reqRoom of 2 therefore names the room itself, and 3 lies outside the two-room world. The finish
// at z -3 is over room 1's floor, whereas the last room's floor runs from z 5 to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRoomContent,
    ::testing::Values(
        BadRoom{
            "RequiredRoomOutOfTheWorld", Tiny(R"(, "reqRoom": 3)"),
            "$.rooms[1].dropAreas[0].reqRoom: expected a reqRoom naming another room of the world (1 to 2"},
        BadRoom{"RequiredRoomItself", Tiny(R"(, "reqRoom": 2)"),
                "$.rooms[1].dropAreas[0].reqRoom: expected a reqRoom naming another room"},
        BadRoom{"NoRequirements",
                R"({"worldName": "Tiny", "rooms": [{"floors": [{"position": [0, 0, 0], "size": [4, 0.5, 4]}]},
                    {"dropAreas": [{"position": [0, 0, 0], "requirements": []}]}]})",
                "$.rooms[1].dropAreas[0].requirements: expected at least one requirement"},
        BadRoom{"ZeroAmount",
                R"({"worldName": "Tiny", "rooms": [{}, {"dropAreas": [{"position": [0, 0, 0],
                    "requirements": [{"lootType": "Coin_1", "amount": 0}]}]}]})",
                "$.rooms[1].dropAreas[0].requirements[0].amount: expected an integer from 1"},
        BadRoom{
            "FirstRoomWithoutARequiredRoom",
            R"({"worldName": "Tiny", "rooms": [{"isOpenOnStart": false, "dropAreas": [{"position": [0, 0, 0],
                    "requirements": [{"lootType": "Coin_1", "amount": 1}]}]}]})",
            "$.rooms[0].dropAreas[0]: expected a reqRoom naming another room"},
        BadRoom{"OpenFlagNotABoolean", R"({"worldName": "Tiny", "rooms": [{"isOpenOnStart": "yes"}]})",
                "$.rooms[0].isOpenOnStart: expected true or false"},
        BadRoom{"FinishOutsideTheLastRoom", Tiny("", R"(, "finish": {"position": [0, 0, -3]})"),
                "$.finish.position: expected a point over a floor of the last room"}),
    [](const ::testing::TestParamInfo<BadRoom>& info) { return std::string(info.param.name); });

}  // namespace
