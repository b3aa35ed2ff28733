/*
 * Builds scenes from small hand-written worlds and from the embedded content, then checks the
 * resulting object tree, colliders, colours, navigation mesh and player start. A test first stores
 * the number of the world to play, then builds the scene, because the builder reads that number
 * while it runs. Path checks come after a wait that steps frames until the navigation mesh is in
 * use. Three fixtures build on each other: one for the worlds alone, one for the whole game scene
 * with an opened preference store, and one that repeats its tests for each default world.
 */
#include "scene/WorldSceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/GameController.h"
#include "core/LevelController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshGeometryCollector.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"
#include "player/PhysicsSimulateController.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "scene/GameSceneBuilder.h"
#include "scene/NavigationWait.h"
#include "support/SceneFixture.h"
#include "world/Room.h"

namespace {

// The position is the centre of the box and the size its full extent, so a box at y -0.25 with
// height 0.5 has its top at y 0.
BoxContent Box(glm::vec3 position, glm::vec3 size) {
    return {position, size};
}

// Two worlds. "Yard": room 1 (coloured) from z -5 to 5 with a wall across its far side that leaves a
// gap at x 2..5, room 2 behind it from z 5 to 15. "Docks": one room beside them, from x 20 to 30.
std::vector<WorldContent> TwoWorlds() {
    WorldContent yard;
    yard.worldName = "Yard";
    RoomContent& first = yard.rooms.emplace_back();
    first.floorColour = glm::vec3(0.2f, 0.4f, 0.6f);
    first.floors = {Box({0.0f, -0.25f, 0.0f}, {10.0f, 0.5f, 10.0f})};
    // Centre x -1.5 and width 7 put the wall from x -5 to 2, which leaves the gap, and its depth
    // runs from z 4.5 to 5. In height it goes from -0.5 to 1.2, so it starts level with the
    // underside of the floor.
    first.walls = {Box({-1.5f, 0.35f, 4.75f}, {7.0f, 1.7f, 0.5f})};
    // Adding a room may move the ones already there and invalidate the first reference, so room 1
    // is filled in completely before this line.
    RoomContent& second = yard.rooms.emplace_back();
    second.floors = {Box({0.0f, -0.25f, 10.0f}, {10.0f, 0.5f, 10.0f})};
    // Room 2 is open from the start, so the path test can expect a way into it without opening any
    // room itself.
    second.isOpenOnStart = true;
    WorldContent docks;
    docks.worldName = "Docks";
    docks.rooms.emplace_back().floors = {Box({25.0f, -0.25f, 0.0f}, {10.0f, 0.5f, 10.0f})};
    return {yard, docks};
}

// Lists direct children only and keeps their order, so comparing the result checks names, count
// and order at once.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const auto& child : object.children())
        names.push_back(child->name);
    return names;
}

// Throws with both names when the child is missing, so a wrong hierarchy ends the test with a
// readable message instead of a null dereference.
GameObject& Child(const GameObject& object, const std::string& name) {
    Transform* found = object.transform.Find(name);
    if (!found)
        throw std::runtime_error("no child " + name + " under " + object.name);
    return *found->gameObject;
}

class WorldSceneBuilderTest : public SceneFixture {
  protected:
    // A save the game has started before, so that the saved world number is the one played.
    void SetUp() override {
        SceneFixture::SetUp();
        PreferenceStore::SetInt(GameController::kVersionKey, 1);
    }

    // The worlds with the level controller that keeps the saved one and rebuilds its navigation mesh.
    void BuildWorlds(std::vector<WorldContent> worlds = TwoWorlds()) {
        // The worlds are captured by value, so the callback owns its copy and does not depend on
        // the parameter's lifetime.
        Build([worlds](Scene& built) {
            WorldSceneBuilder::Build(built, worlds);
            built.CreateObject("LevelController")->AddComponent<LevelController>();
        });
    }

    // These accessors dereference what Find returns, and Find gives null for an unknown name. Call
    // them only after a build, and ask only for rooms of the played world, since the other worlds
    // have no rooms in the scene.
    GameObject& Worlds() const { return *scene->Find(WorldSceneBuilder::kWorldsObject); }
    GameObject& Room(const std::string& name) const { return *scene->Find(name); }
    GameObject& Group(const std::string& room, const char* group) const { return Child(Room(room), group); }

    // Runs frames until the world's start-up rebuild of its navigation mesh is in use.
    bool RunUntilNavigationIsBuilt(const std::string& world = "Yard") {
        // The leading :: picks the free function, which this member would otherwise hide; without
        // it the call would not reach the shared wait. The lambda advances one frame per step, so
        // the wait can look at the mesh between frames.
        return ::RunUntilNavigationIsBuilt(*Child(Worlds(), world).GetComponent<NavigationController>(),
                                           [this] { RunFrames(1); });
    }

    // Queries go to the one global navigation mesh, not to a scene object, so the answer depends
    // on which mesh is in use at that moment. Wait for the rebuild before calling this.
    static NavMeshPath PathBetween(glm::vec3 from, glm::vec3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
};

// Every world is a child of the controller, in play order; only the saved one is built in full (the
// others stay empty until the world set-up destroys them).
TEST_F(WorldSceneBuilderTest, WorldsAreTheDirectChildrenOfTheControllerInPlayOrder) {
    const std::vector<std::string> rooms{"StaticObjects", "DynamicObjects", "FloorColliders",
                                         "BorderColliders"};
    // No level controller is added here, so nothing removes the unplayed world before its state is
    // checked. The test has stored no world number yet, and Yard, the first world, is expected to
    // be the played one.
    Build([](Scene& built) { WorldSceneBuilder::Build(built, TwoWorlds()); });
    EXPECT_EQ(ChildNames(Worlds()), (std::vector<std::string>{"Yard", "Docks"}));
    EXPECT_TRUE(Child(Worlds(), "Yard").activeSelf());
    EXPECT_EQ(ChildNames(Child(Child(Worlds(), "Yard"), "Rooms")),
              (std::vector<std::string>{"Yard_Room_1", "Yard_Room_2"}));
    for (const char* room : {"Yard_Room_1", "Yard_Room_2"})
        EXPECT_EQ(ChildNames(Room(room)), rooms) << room;
    EXPECT_FALSE(Child(Worlds(), "Docks").activeSelf());
    EXPECT_TRUE(Child(Worlds(), "Docks").children().empty());

    // World numbers count from 1, so 2 selects Docks.
    PreferenceStore::SetInt(LevelController::kWorldNumKey, 2);
    Build([](Scene& built) { WorldSceneBuilder::Build(built, TwoWorlds()); });
    // The number has done its work once the scene is built, and removing it here keeps it from
    // reaching later code that reads the same key.
    PreferenceStore::DeleteKey(LevelController::kWorldNumKey);
    EXPECT_TRUE(Child(Worlds(), "Yard").children().empty());
    // Room numbers start again at 1 in each world, so the only room of Docks is number 1 although
    // Yard has two.
    EXPECT_EQ(ChildNames(Child(Child(Worlds(), "Docks"), "Rooms")), std::vector<std::string>{"Docks_Room_1"});
    EXPECT_EQ(ChildNames(Room("Docks_Room_1")), rooms);
    // A two-digit number shows that it is appended as it is, without padding.
    EXPECT_EQ(WorldSceneBuilder::RoomName("Yard", 12), "Yard_Room_12");
}

// The builders of room content take the played world's rooms from this record, so it must hold exactly
// the parts the scene has under each room, with the room's Room, and nothing of the unplayed worlds.
TEST_F(WorldSceneBuilderTest, BuildReturnsThePartsOfEachRoomOfThePlayedWorld) {
    // The worlds live in a local variable because the record points into them: the checks below
    // compare addresses, which a copy made inside the callback would not match.
    const std::vector<WorldContent> worlds = TwoWorlds();
    for (const auto& [number, world] : {std::pair{1, "Yard"}, std::pair{2, "Docks"}}) {
        PreferenceStore::SetInt(LevelController::kWorldNumKey, number);
        BuiltRooms rooms;
        // The callback hands the record out through the captured variable, which is read right
        // after the build.
        Build([&](Scene& built) { rooms = WorldSceneBuilder::Build(built, worlds); });
        const GameObject& roomsObject = Child(Child(Worlds(), world), "Rooms");
        // This has to stop the test on a mismatch, since the loop uses one index for both the
        // record and the scene's children.
        ASSERT_EQ(rooms.size(), roomsObject.children().size()) << world;
        for (size_t index = 0; index < rooms.size(); ++index) {
            const RoomParts& parts = rooms[index];
            const GameObject& room = *roomsObject.children()[index];
            EXPECT_EQ(parts.root, &room);
            // The world number is one higher than its index: number 2 must point at worlds[1].
            EXPECT_EQ(parts.world, &worlds[static_cast<size_t>(number - 1)]);
            EXPECT_EQ(parts.roomNumber, static_cast<int>(index) + 1);
            // Comparing addresses proves that the part refers to the very room description in the
            // world, not to an equal copy.
            EXPECT_EQ(&parts.content(), &parts.world->rooms[index]);
            EXPECT_EQ(parts.staticObjects, &Child(room, WorldSceneBuilder::kStaticObjects));
            EXPECT_EQ(parts.dynamicObjects, &Child(room, WorldSceneBuilder::kDynamicObjects));
            EXPECT_EQ(parts.floorColliders, &Child(room, WorldSceneBuilder::kFloorColliders));
            EXPECT_EQ(parts.borderColliders, &Child(room, WorldSceneBuilder::kBorderColliders));
            ASSERT_NE(parts.room, nullptr);
            EXPECT_EQ(parts.room->gameObject, &room);
        }
    }
    PreferenceStore::DeleteKey(LevelController::kWorldNumKey);
}

// Each world is played in turn, because an unplayed one stays empty and has no surface to look at.
TEST_F(WorldSceneBuilderTest, EachWorldCarriesItsNavigationSurfaceOverFloorsAndWalls) {
    for (const auto& [number, name] : {std::pair{1, "Yard"}, std::pair{2, "Docks"}}) {
        PreferenceStore::SetInt(LevelController::kWorldNumKey, number);
        BuildWorlds();
        const GameObject& world = Child(Worlds(), name);
        const auto* surface = world.GetComponent<NavMeshSurface>();
        const auto* navigation = world.GetComponent<NavigationController>();
        ASSERT_TRUE(surface && navigation) << name;
        // The controller must rebuild the surface on its own world object, so the pointers are
        // compared and not just checked for null.
        EXPECT_EQ(navigation->navMeshSurface.get(), surface);
        // Floor colliders are on Ground and wall colliders on Obstacle, so the mesh needs both
        // layers. Equality also rules out any further layer.
        EXPECT_EQ(surface->layerMask, static_cast<uint32_t>(LayerMask::GetMask({"Ground", "Obstacle"})));
    }
    PreferenceStore::DeleteKey(LevelController::kWorldNumKey);
}

TEST_F(WorldSceneBuilderTest, FloorsCollideOnTheGroundLayerAndWallsAsObstacles) {
    BuildWorlds();
    const auto floors =
        Group("Yard_Room_1", WorldSceneBuilder::kFloorColliders).GetComponentsInChildren<BoxCollider>();
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_EQ(floors[0]->gameObject->layer(), LayerMask::NameToLayer("Ground"));
    EXPECT_EQ(floors[0]->transform().position(), glm::vec3(0.0f, -0.25f, 0.0f));
    // Position and size are compared exactly, so the builder has to pass the numbers of the
    // content through unchanged.
    EXPECT_EQ(floors[0]->size(), glm::vec3(10.0f, 0.5f, 10.0f));
    EXPECT_FALSE(floors[0]->isTrigger());

    const GameObject& pieces = Group("Yard_Room_1", WorldSceneBuilder::kStaticObjects);
    // The search covers everything under the static objects, where the drawn floor and the walls
    // are both kept. A count of one therefore means that the only collider there is the wall's.
    const auto walls = pieces.GetComponentsInChildren<BoxCollider>();
    ASSERT_EQ(walls.size(), 1u) << "the floor tiles are drawn only";
    EXPECT_EQ(walls[0]->gameObject->layer(), LayerMask::NameToLayer("Obstacle"));
    EXPECT_EQ(walls[0]->transform().position(), glm::vec3(-1.5f, 0.35f, 4.75f));
    EXPECT_EQ(walls[0]->size(), glm::vec3(7.0f, 1.7f, 0.5f));
    const auto* drawnWall = walls[0]->gameObject->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(drawnWall, nullptr);
    // The drawn wall is scaled by the same three numbers that size its collider: 7, 1.7 and 0.5.
    EXPECT_EQ(drawnWall->transform().lossyScale(), walls[0]->size());
    EXPECT_GT(drawnWall->sharedMaterial->outlineWidth, 0.0f);
    // Room 2 has a floor but no walls, so its static objects must hold no collider at all.
    EXPECT_TRUE(Group("Yard_Room_2", WorldSceneBuilder::kStaticObjects)
                    .GetComponentsInChildren<BoxCollider>()
                    .empty());
}

TEST_F(WorldSceneBuilderTest, FloorIsACheckerOfTilesInTwoShadesOfTheRoomsColourOverADarkerSlab) {
    BuildWorlds();
    const GameObject& floor = Child(Group("Yard_Room_1", WorldSceneBuilder::kStaticObjects), "Floor");
    std::vector<const MeshRenderer*> tiles;
    std::vector<glm::vec4> shades;
    // The floor object also holds the slab, so pieces are picked by name before they are counted.
    for (const auto& piece : floor.children()) {
        if (piece->name != "Tile")
            continue;
        const MeshRenderer* tile = piece->GetComponent<MeshRenderer>();
        tiles.push_back(tile);
        // Keeps one entry per distinct colour, compared exactly, so the length of the list is the
        // number of shades in use.
        if (std::find(shades.begin(), shades.end(), tile->sharedMaterial->color) == shades.end())
            shades.push_back(tile->sharedMaterial->color);
    }
    // Five tiles along x times five along z.
    ASSERT_EQ(tiles.size(), 25u) << "a 10 x 10 floor in tiles of 2";
    for (const MeshRenderer* tile : tiles) {
        const glm::vec3 centre = tile->transform().position();
        const glm::vec3 size = tile->transform().lossyScale();
        // The floor starts at -5, so adding 5 measures from its edge and keeps fmod's argument
        // positive. A tile centred at x -4 gives 1, and one at x 0 gives 5, which also leaves 1
        // after division by 2.
        EXPECT_FLOAT_EQ(std::fmod(centre.x + 5.0f, 2.0f), 1.0f) << "in the middle of its 2-unit cell";
        EXPECT_FLOAT_EQ(std::fmod(centre.z + 5.0f, 2.0f), 1.0f);
        EXPECT_GT(size.x, 1.8f);
        EXPECT_LT(size.x, 2.0f) << "a groove between neighbours";
        EXPECT_FLOAT_EQ(centre.y + size.y * 0.5f, 0.0f) << "the tiles' tops are the floor's top";
    }
    ASSERT_EQ(shades.size(), 2u);
    // One of the two shades must be exactly the colour set for the room, with full opacity; the
    // other may be whatever the builder derives from it.
    EXPECT_TRUE(std::find(shades.begin(), shades.end(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)) != shades.end());
    const MeshRenderer& slab = *Child(floor, "Slab").GetComponent<MeshRenderer>();
    const glm::vec3 slabSize = slab.transform().lossyScale();
    // The whole floor covers 10 x 10 = 100 square units, so more than 99 leaves room only for a
    // very narrow margin at the edge.
    EXPECT_GT(slabSize.x * slabSize.z, 99.0f) << "under every groove";
    // The slab's top has to lie below the tiles' tops at y 0, so that it shows only in the grooves
    // and does not share a plane with them.
    EXPECT_LT(slab.transform().position().y + slabSize.y * 0.5f, 0.0f);
    // 0.6 is the blue part of the room's own colour.
    EXPECT_LT(slab.sharedMaterial->color.b, 0.6f) << "darker than the tiles";
}

TEST_F(WorldSceneBuilderTest, RoomsWithoutAColourGetDifferentPastelsAndWallsADeeperShade) {
    std::vector<WorldContent> worlds = TwoWorlds();
    // With its colour removed, room 1 falls back to a chosen one just like room 2, which never had
    // any.
    worlds[0].rooms[0].floorColour.reset();
    // Room 2 gets a wall at its far end, from z 14.5 to 15, so that wall and floor can be compared
    // within one room without a set colour.
    worlds[0].rooms[1].walls = {Box({0.0f, 0.35f, 14.75f}, {10.0f, 1.7f, 0.5f})};
    BuildWorlds(worlds);
    // Walks from the room through its static objects to the part and then the piece. Every step
    // below the room goes through Child, so a renamed piece is reported by name.
    auto colourOf = [this](const char* room, const char* part, const char* piece) {
        const GameObject& pieces = Group(room, WorldSceneBuilder::kStaticObjects);
        return Child(Child(pieces, part), piece).GetComponent<MeshRenderer>()->sharedMaterial->color;
    };
    const glm::vec4 first = colourOf("Yard_Room_1", "Floor", "Tile");
    const glm::vec4 second = colourOf("Yard_Room_2", "Floor", "Tile");
    EXPECT_NE(first, second);
    for (const glm::vec4& floor : {first, second})
        EXPECT_GT(std::min({floor.r, floor.g, floor.b}), 0.75f) << "a pastel";
    const glm::vec4 wall = colourOf("Yard_Room_2", "Wall", "Model");
    // The sum of the three channels serves as brightness; the wall is measured against the floor
    // of its own room because the two rooms differ in colour.
    EXPECT_LT(wall.r + wall.g + wall.b, second.r + second.g + second.b);
    const glm::vec4 cap = colourOf("Yard_Room_2", "Wall", "Cap");
    EXPECT_GT(cap.r + cap.g + cap.b, wall.r + wall.g + wall.b) << "a lighter cap";
}

TEST_F(WorldSceneBuilderTest, AfterTheStartUpRebuildAPathLeadsAcrossTheRoomsRoundTheWall) {
    BuildWorlds();
    ASSERT_TRUE(RunUntilNavigationIsBuilt());
    // The straight line at x -3 would meet the wall, which spans x -5 to 2, so a complete path has
    // to swing out to the gap and come back.
    const NavMeshPath path = PathBetween({-3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 10.0f});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has just its start and end as corners, so a detour needs at least one more.
    ASSERT_GT(path.corners.size(), 2u) << "not straight through the wall";
    // The wall occupies z 4.5 to 5. The range 3.5 to 6 allows one unit on either side, because the
    // path turns at some distance from the wall and not at its edge.
    const auto throughGap = std::find_if(
        path.corners.begin(), path.corners.end(),
        [](const glm::vec3& corner) { return corner.x > 2.0f && corner.z > 3.5f && corner.z < 6.0f; });
    EXPECT_NE(throughGap, path.corners.end()) << "by the gap at x 2..5";
}

TEST_F(WorldSceneBuilderTest, NeitherOutsideTheRoomsNorTheHiddenWorldIsWalkable) {
    BuildWorlds();
    ASSERT_TRUE(RunUntilNavigationIsBuilt());
    // The rooms of Yard end at z 15, so z 30 has no floor under it. Anything but a complete path
    // passes, whether the query fails outright or gets only part of the way.
    EXPECT_NE(PathBetween({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}).status, NavMeshPathStatus::PathComplete);
    // This point is in the middle of the Docks floor, so the path would be missing its target only
    // because that world is not played.
    EXPECT_NE(PathBetween({0.0f, 0.0f, 0.0f}, {25.0f, 0.0f, 0.0f}).status, NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(NavMesh::SamplePosition({-1.5f, 1.7f, 4.75f}, 0.3f)) << "no walking on the wall";
}

// The whole game scene around the worlds, with a store for what it saves.
class GameSceneBuilderTest : public WorldSceneBuilderTest {
  protected:
    void SetUp() override {
        WorldSceneBuilderTest::SetUp();
        PreferenceStore::Open(":memory:");
    }
    // Takes down in the reverse order of the set-up, so the store is still open while the scene
    // goes away.
    void TearDown() override {
        WorldSceneBuilderTest::TearDown();
        PreferenceStore::Close();
    }

    // Looks only at the top-level objects and returns the first one tagged as the player, or null
    // if there is none. The scene owns the object, so fetch it again after each build.
    GameObject* Character() const {
        for (const auto& root : scene->roots()) {
            if (root->CompareTag("Player"))
                return root.get();
        }
        return nullptr;
    }
};

TEST_F(GameSceneBuilderTest, PlayerStartsAtThePlayedWorldsStartWithItsCameraAndPhysicsStep) {
    // Works on a copy of the embedded package, so replacing its worlds leaves the content that
    // other tests read unchanged.
    auto content = std::make_shared<ContentPackage>(*ContentLoader::Embedded());
    content->worlds = TwoWorlds();
    // Neither start is at the origin and they differ from each other, so a player left at a
    // default place or put at the other world's start would fail the check.
    content->worlds[0].playerStart = {1.0f, 0.0f, -2.0f};
    content->worlds[1].playerStart = {26.0f, 0.0f, 1.0f};
    PreferenceStore::SetInt("Ver_1.0.0", 1);
    for (int worldNum : {1, 2}) {
        PreferenceStore::SetInt("worldNum", worldNum);
        Build(GameSceneBuilder::For(content));
        RunFrames(1);
        GameObject* character = Character();
        ASSERT_NE(character, nullptr);
        // One physics step has run since: the character stands where it was put, give or take a hair.
        EXPECT_LT(glm::distance(character->transform.position(), content->worlds[worldNum - 1].playerStart),
                  1e-3f)
            << "world " << worldNum;
    }
    // The scene here is still the last one built in the loop, the one for world 2.
    EXPECT_NE(Character()->GetComponent<PhysicsSimulateController>(), nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::main()->gameObject->CompareTag("MainCamera"));
    EXPECT_EQ(scene->Find("TestRoom"), nullptr);
}

// Every place the bot and the player must reach in a default world: the loot spawners, the drop areas,
// the respawn points and the finish.
std::vector<glm::vec3> PlacesToReach(const WorldContent& world) {
    std::vector<glm::vec3> places;
    for (const RoomContent& room : world.rooms) {
        for (const LootSpawnerContent& spawner : room.lootSpawners)
            places.push_back(spawner.position);
        for (const DropAreaContent& area : room.dropAreas)
            places.push_back(area.position);
        // Both kinds of enemy spawner are optional, so a room without them adds no places.
        if (room.enemieRoomSpawner) {
            for (const EnemieSpawnerContent& point : room.enemieRoomSpawner->enemieSpawners)
                places.push_back(point.position);
        }
        if (room.boosRoomSpawner)
            places.push_back(room.boosRoomSpawner->enemieSpawner.position);
    }
    for (const RespawnPointContent& point : world.respawnPoints)
        places.push_back(point.position);
    if (world.finish)
        places.push_back(world.finish->position);
    return places;
}

// The parameter is a world number counted from 1. The second base supplies GetParam, and the first
// brings the scene helpers and the open store.
class DefaultWorldTest : public GameSceneBuilderTest, public ::testing::WithParamInterface<int> {
  protected:
    // The game on the parameter's world of the default content, with its start-up mesh in use.
    const WorldContent& PlayTheWorld() {
        const int worldNum = GetParam();
        // The lookup throws when the content has fewer worlds than the parameter asks for. The
        // reference is also returned to the test, so it relies on the embedded package staying
        // alive.
        const WorldContent& world = ContentLoader::Embedded()->worlds.at(static_cast<size_t>(worldNum - 1));
        PreferenceStore::SetInt("Ver_1.0.0", 1);
        PreferenceStore::SetInt("worldNum", worldNum);
        Build(GameSceneBuilder::Build);
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // so a failure is only recorded here and the caller has to check HasFailure.
        EXPECT_TRUE(RunUntilNavigationIsBuilt(world.worldName));
        return world;
    }
};

TEST_P(DefaultWorldTest, EverythingToReachIsReachableFromTheStartOnceTheRoomsAreOpen) {
    const WorldContent& world = PlayTheWorld();
    ASSERT_FALSE(HasFailure());
    // The :: is needed because the fixture's Room method hides the type of the same name.
    for (::Room* room : Child(Worlds(), world.worldName).GetComponentsInChildren<::Room>())
        room->OpenRoom();
    // Without these frames the wait below could end at once on the start-up mesh, before the new
    // rebuild has begun.
    RunFrames(2);  // the rebuild each opening asks for starts a frame later
    ASSERT_TRUE(RunUntilNavigationIsBuilt(world.worldName));
    for (const glm::vec3& place : PlacesToReach(world)) {
        NavMeshPath path;
        NavMesh::CalculatePath(world.playerStart, place, path);
        // A failed place does not stop the loop, so one run reports all the unreachable places of
        // the world.
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete)
            << world.worldName << " to " << place.x << ", " << place.z;
    }
}

// The first room is safe and empty of enemies, the last one has a boss, and world n fights kinds of
// level n only.
TEST_P(DefaultWorldTest, FightsStayOutOfTheFirstRoomAndABossGuardsTheLast) {
    // Reads the content alone and builds no scene, since the rules concern the data itself.
    const int worldNum = GetParam();
    const WorldContent& world = ContentLoader::Embedded()->worlds.at(static_cast<size_t>(worldNum - 1));
    EXPECT_TRUE(world.rooms.front().isSafeRoom);
    EXPECT_FALSE(world.rooms.front().enemieRoomSpawner);
    EXPECT_FALSE(world.rooms.front().boosRoomSpawner);
    EXPECT_TRUE(world.rooms.back().boosRoomSpawner);
    // World 2 gives the prefix "Enemie_L2_". The closing underscore keeps level 1 from also
    // matching a level such as 10.
    const std::string level = "Enemie_L" + std::to_string(worldNum) + "_";
    // Starts at index 1 to leave out the safe first room. The last room is included, so it needs
    // ordinary enemies as well as its boss.
    for (size_t index = 1; index < world.rooms.size(); ++index) {
        const RoomContent& room = world.rooms[index];
        EXPECT_TRUE(room.enemieRoomSpawner) << "room " << index + 1;
        // The expectation above lets the test go on after a failure, so the spawner is checked
        // again before it is dereferenced.
        if (room.enemieRoomSpawner) {
            for (const EnemySpawnData& data : room.enemieRoomSpawner->enemySpawnDatas)
                EXPECT_TRUE(EnemieData::EnemieTypeName(data.enemieType).starts_with(level))
                    << "room " << index + 1;
        }
        // A boss may stand in any of these rooms, and wherever there is one its kind must fit the
        // world's level too.
        if (room.boosRoomSpawner)
            EXPECT_TRUE(EnemieData::EnemieTypeName(room.boosRoomSpawner->enemieType).starts_with(level));
    }
}

// Each parameterised test runs once per number listed, so a further default world is covered only
// when its number is added here.
INSTANTIATE_TEST_SUITE_P(Worlds, DefaultWorldTest, ::testing::Values(1, 2));

}  // namespace
