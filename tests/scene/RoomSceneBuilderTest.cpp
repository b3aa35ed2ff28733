#include "scene/RoomSceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "loot/LootContainer.h"
#include "platform/PreferenceStore.h"
#include "player/PlayerController.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "scene/WorldSceneBuilder.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "world/Room.h"

namespace {

using Files = std::map<std::string, std::string>;

constexpr int kPayFrameLimit = 900;
constexpr const char* kOpenKey = "Tiny_Room_2_isOpen";

const std::string kGame = R"({"worlds": ["1"], "loot": {"bagKey": "bag", "catalogue": [
  {"lootType": "Coin_1", "icon": "coin",
   "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
   "lootSettings": {"collectMinRadius": 1.5}}],
  "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2},
                       "dropTimeRange": {"minVal": 0.5, "maxVal": 1}, "maxAngle": 360, "angleRotation": 0}}})";

// Room 1 (z -5..5) opens through a gap at x -1.5..1.5 onto room 2 (z 5..15), which is closed and fenced
// across that gap; its drop area, asking for 3 coins, lies in room 1 before the gap.
std::string Tiny(const std::string& secondRoomExtra = "", const std::string& worldExtra = "") {
    return R"({"worldName": "Tiny", "playerStart": [0, 0, -3])" + worldExtra + R"(, "rooms": [
  {"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
   "walls": [{"position": [-3, 0.35, 4.75], "size": [3, 1.7, 0.5]},
             {"position": [3, 0.35, 4.75], "size": [3, 1.7, 0.5]}]},
  {"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
   "fences": [{"position": [0, 0.35, 4.75], "size": [3, 1.7, 0.5]}],
   "dropAreas": [{"position": [0, 0, 3], "requirements": [{"lootType": "Coin_1", "amount": 3}])" +
           secondRoomExtra + "}]}]}";
}

void Write(const TempDir& dir, const Files& files) {
    std::filesystem::create_directories(dir.path() / "worlds");
    for (const auto& [path, text] : files)
        std::ofstream(dir.path() / path, std::ios::binary) << text;
}

ContentLoadResult LoadWorld(const TempDir& dir, const std::string& world) {
    Write(dir, {{"game.json", kGame}, {"worlds/1.json", world}});
    return ContentLoader::Load(ContentSource::Folder(dir.path()));
}

class RoomSceneBuilderTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const ContentLoadResult loaded = LoadWorld(folder_, Tiny());
        content_ = loaded.content;
        ASSERT_TRUE(content_) << ::testing::PrintToString(loaded.errors);
        PreferenceStore::Open(folder_.File("save.db"));
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    void BuildGame() {
        Build(GameSceneBuilder::For(content_));
        RunFrames(2);
    }

    ::Room& SecondRoom() const { return *scene->Find("Tiny_Room_2")->GetComponent<::Room>(); }
    GameObject& Group(const char* name) const { return *SecondRoom().transform().Find(name)->gameObject; }
    GameObject& DropArea() const {
        return *SecondRoom()
                    .transform()
                    .Find(std::string(RoomSceneBuilder::kDropAreaPrefix) + "0")
                    ->gameObject;
    }

    // The character, with coins in its bag, put on the drop area; frames run until the room opens.
    bool PayTheDropArea() {
        scene->Find("PlayerLootContainer")
            ->GetComponent<LootContainer>()
            ->AddLoot(LootData::LootType::Coin_1, 5);
        PlayerController::instance->transform().SetPosition(DropArea().transform.position());
        for (int frame = 0; frame < kPayFrameLimit && !SecondRoom().isOpen; ++frame)
            RunFrames(1);
        return SecondRoom().isOpen;
    }

    TempDir folder_;
    std::shared_ptr<const ContentPackage> content_;
};

TEST_F(RoomSceneBuilderTest, AClosedRoomIsHiddenAndFencedWithItsDropAreaShowing) {
    BuildGame();
    EXPECT_FALSE(SecondRoom().isOpen);
    EXPECT_FALSE(Group(WorldSceneBuilder::kStaticObjects).activeSelf());
    EXPECT_FALSE(Group(WorldSceneBuilder::kFloorColliders).activeSelf());
    EXPECT_TRUE(Group(WorldSceneBuilder::kBorderColliders).activeSelf());
    EXPECT_TRUE(DropArea().activeInHierarchy());
    EXPECT_TRUE(scene->Find("Tiny_Room_1")->GetComponent<::Room>()->isOpen);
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
    EXPECT_TRUE(SecondRoom().isOpen);
    EXPECT_TRUE(Group(WorldSceneBuilder::kStaticObjects).activeSelf());
    EXPECT_FALSE(DropArea().activeInHierarchy());
}

struct BadRoom {
    const char* name;
    std::string world;
    std::string message;  // what follows "<file>: "
};

class BadRoomContent : public ::testing::TestWithParam<BadRoom> {};

TEST_P(BadRoomContent, IsRejectedNamingFilePathAndExpectation) {
    TempDir dir;
    const ContentLoadResult result = LoadWorld(dir, GetParam().world);
    EXPECT_FALSE(result.content);
    ASSERT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
    const std::string start = (dir.path() / "worlds/1.json").string() + ": " + GetParam().message;
    EXPECT_TRUE(result.errors.front().starts_with(start))
        << "expected: " << start << "\n  " << result.errors.front();
}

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
