#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scene/ContentErrors.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "scene/JsonReader.h"
#include "scene/TurretSceneBuilder.h"
#include "scene/WorldPlayabilityCheck.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors)
        text += "\n  " + error;
    return text;
}

std::string WorldFile(const std::string& name) {
    return "worlds/" + name + ".json";
}

// Every world game.json lists, proved winnable on its own, so that a failure names the world: its rooms
// open one after another from the first, paid from what the world lays, drops (chests, enemies, bosses,
// turrets) and exchanges, and its finish can be walked to.
TEST(DefaultContent, EveryWorldItListsCanBeFinished) {
    const ContentSource source = ContentSource::Embedded();
    const std::shared_ptr<const ContentPackage> package = ContentLoader::Embedded();
    const std::vector<std::string>& listed = package->game.worlds;
    ASSERT_EQ(package->worlds.size(), listed.size());
    for (size_t index = 0; index < listed.size(); ++index) {
        const std::string file = WorldFile(listed[index]);
        const nlohmann::json json = nlohmann::json::parse(source.Read(file).value());
        ContentErrors errors;
        WorldPlayabilityCheck::Run(JsonReader(json, source.DisplayName(file), errors), package->worlds[index],
                                   package->game);
        EXPECT_TRUE(errors.empty()) << file << Joined(errors.messages());
        EXPECT_TRUE(package->worlds[index].finish) << file << " has a finish";
    }
}

// Kills of bosses, destroyed turrets and completed quests are saved under their keys until the last world
// is finished: two that share a key anywhere in the game would share their fate.
TEST(DefaultContent, BossTurretAndQuestKeysAreUniqueAcrossTheGame) {
    std::map<std::string, std::string> owners;  // key -> what has it
    const auto claim = [&owners](const std::string& key, const std::string& owner) {
        const auto [first, isNew] = owners.emplace(key, owner);
        EXPECT_TRUE(isNew) << "\"" << key << "\" of " << owner << " is also the key of " << first->second;
    };
    for (const WorldContent& world : ContentLoader::Embedded()->worlds) {
        for (size_t room = 0; room < world.rooms.size(); ++room) {
            const std::string owner = world.worldName + " room " + std::to_string(room + 1);
            if (world.rooms[room].boosRoomSpawner)
                claim(world.rooms[room].boosRoomSpawner->key, "the boss of " + owner);
            for (size_t turret = 0; turret < world.rooms[room].turrets.size(); ++turret)
                claim(TurretSceneBuilder::TurretKey(world.worldName, static_cast<int>(room + 1), turret),
                      "a turret of " + owner);
        }
        for (const QuestContent& quest : world.quests)
            claim(quest.key, "a quest of " + world.worldName);
    }
}

// A small game for the cases below: coins and bricks; a small enemy whose drops may hold a brick; a boss
// and a turret kind that surely drop 2 bricks ("sure"), another of each that only may ("unsure").
std::string Game(const std::string& worlds) {
    return R"({"worlds": )" + worlds + R"(,
  "loot": {"bagKey": "bag",
    "catalogue": [
      {"lootType": "Coin_1", "icon": "coin", "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
       "lootSettings": {"collectMinRadius": 2}},
      {"lootType": "Brick_1", "icon": "brick", "look": {"shape": "box", "colour": [0.8, 0.3, 0.2], "scale": [0.5, 0.25, 0.25]},
       "lootSettings": {"collectMinRadius": 2}}],
    "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2}, "dropTimeRange": {"minVal": 0.5, "maxVal": 1},
                         "maxAngle": 360, "angleRotation": 0},
    "dropTables": {
      "maybeABrick": [{"lootType": "Brick_1", "dropChance": 50, "dropCountRange": {"minVal": 1, "maxVal": 1}, "amountRange": {"minVal": 1, "maxVal": 2}}],
      "sure": [{"lootType": "Brick_1", "dropChance": 100, "dropCountRange": {"minVal": 1, "maxVal": 3}, "amountRange": {"minVal": 2, "maxVal": 4}}],
      "unsure": [{"lootType": "Brick_1", "dropChance": 60, "dropCountRange": {"minVal": 5, "maxVal": 5}, "amountRange": {"minVal": 5, "maxVal": 5}}]}},
  "enemies": {"kinds": [
    {"enemieType": "Enemie_L1_Orange_Small", "look": {"build": "small", "colour": [1, 0.5, 0.1]}, "enemieData": {"dropLootDatas": "maybeABrick"}},
    {"enemieType": "Enemie_L1_Yellow_Boss", "look": {"build": "boss", "colour": [1, 0.9, 0.2]}, "enemieData": {"dropLootDatas": "sure"}},
    {"enemieType": "Enemie_L2_Yellow_Boss", "look": {"build": "boss", "colour": [1, 0.9, 0.2]}, "enemieData": {"dropLootDatas": "unsure"}}]},
  "bullets": [{"bulletType": "Turret_Bullet_1", "speed": 14, "lifeTime": 2, "radius": 0.2, "colour": [1, 0.3, 0.3],
               "size": [0.2, 0.2, 0.4], "impactColour": [1, 0.3, 0.3], "shootSound": "shot"}],
  "turrets": {
    "sure": {"rageRadius": 8, "hitAngle": 10, "attackDelay": 1, "attackSpeed": 1, "bulletType": "Turret_Bullet_1", "damageValue": 5, "healthAmount": 50, "dropTable": "sure"},
    "unsure": {"rageRadius": 8, "hitAngle": 10, "attackDelay": 1, "attackSpeed": 1, "bulletType": "Turret_Bullet_1", "damageValue": 5, "healthAmount": 50, "dropTable": "unsure"}}
})";
}

const std::string kFirstRoom = R"({"floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
     "walls": [{"position": [-3, 0.35, 4.75], "size": [4, 1.7, 0.5]}, {"position": [3, 0.35, 4.75], "size": [4, 1.7, 0.5]}],
     "lootSpawners": [{"lootType": "Coin_1", "position": [3, 0.3, -3], "amount": 4}])";

// The room (z 5..15) behind room 1's fence, opened by `requirements` paid at the pad before it (shown once
// room `reqRoom` is open); it holds the finish.
std::string FinishRoom(const std::string& requirements, int reqRoom) {
    return R"({"floors": [{"position": [0, -0.25, 10], "size": [10, 0.5, 10]}],
     "fences": [{"position": [0, 0.35, 4.75], "size": [2, 1.7, 0.5]}],
     "dropAreas": [{"position": [0, 0, 2.5], "reqRoom": )" +
           std::to_string(reqRoom) + R"(, "requirements": )" + requirements + "}]}";
}

std::string WorldOf(const std::string& name, const std::string& rooms) {
    return R"({"worldName": ")" + name + R"(", "playerStart": [0, 0, -3], "finish": {"position": [0, 0, 10]},
  "rooms": [)" +
           rooms + "]}";
}

// Room 1 (z -5..5) lays 4 coins and holds `firstRoom` (its fighters); room 2 opens for `requirements`.
std::string World(const std::string& name, const std::string& firstRoom, const std::string& requirements) {
    return WorldOf(name, kFirstRoom + firstRoom + "}, " + FinishRoom(requirements, 1));
}

std::string Asks(const std::string& kind, int amount) {
    return R"([{"lootType": ")" + kind + R"(", "amount": )" + std::to_string(amount) + "}]";
}

std::string Spawner() {
    return R"(, "enemieRoomSpawner": {"enemySpawnDatas": [{"enemieType": "Enemie_L1_Orange_Small", "maxCount": 2, "respawnDelay": 5}],
                                     "enemieSpawners": [{"position": [-3, 0, 2], "from": [-3, 3, 9]}]})";
}

std::string Boss(const std::string& kind, const std::string& key = "boss") {
    return R"(, "boosRoomSpawner": {"key": ")" + key + R"(", "enemieType": ")" + kind +
           R"(", "enemieSpawner": {"position": [-3, 0, -2], "from": [-3, 4, -9]}})";
}

std::string Turret(const std::string& kind) {
    return R"(, "turrets": [{"kind": ")" + kind + R"(", "position": [3, 0, 2]}])";
}

// Room 2, south of room 1, is closed and no drop area opens it; room 3 (the finish) opens from room 1.
const std::string kRoomNothingOpens = WorldOf(
    "A", kFirstRoom + "}, " + R"({"floors": [{"position": [0, -0.25, -10], "size": [10, 0.5, 10]}]}, )" +
             FinishRoom(R"([{"lootType": "Coin_1", "amount": 3}])", 1));

struct FinishCase {
    const char* name;
    std::map<std::string, std::string> files;  // relative path -> text
    std::string problem;                       // empty: finishable; else "<file>: <path>: expected ..."
};

const FinishCase kCases[] = {
    {"RefilledEnemiesDropAsMuchAsAsked",
     {{"game.json", Game(R"(["a"])")}, {"worlds/a.json", World("A", Spawner(), Asks("Brick_1", 500))}},
     ""},
    {"ABossDropsWhatItSurelyDrops",
     {{"game.json", Game(R"(["a"])")},
      {"worlds/a.json", World("A", Boss("Enemie_L1_Yellow_Boss"), Asks("Brick_1", 2))}},
     ""},
    {"ATurretDropsWhatItSurelyDrops",
     {{"game.json", Game(R"(["a"])")}, {"worlds/a.json", World("A", Turret("sure"), Asks("Brick_1", 2))}},
     ""},
    {"MoreCoinsThanTheWorldLays",
     {{"game.json", Game(R"(["a"])")}, {"worlds/a.json", World("A", "", Asks("Coin_1", 5))}},
     "worlds/a.json: $.rooms[1].dropAreas[0].requirements[0].amount: expected at most what the world lays, "
     "drops and exchanges before this room opens (4 Coin_1 left for it), got 5"},
    {"MoreThanABossSurelyDrops",
     {{"game.json", Game(R"(["a"])")},
      {"worlds/a.json", World("A", Boss("Enemie_L1_Yellow_Boss"), Asks("Brick_1", 3))}},
     "worlds/a.json: $.rooms[1].dropAreas[0].requirements[0].amount: expected at most what the world lays, "
     "drops and exchanges before this room opens (2 Brick_1 left for it), got 3"},
    {"WhatABossOnlyMayDrop",
     {{"game.json", Game(R"(["a"])")},
      {"worlds/a.json", World("A", Boss("Enemie_L2_Yellow_Boss"), Asks("Brick_1", 1))}},
     "worlds/a.json: $.rooms[1].dropAreas[0].requirements[0].amount: expected at most what the world lays, "
     "drops and exchanges before this room opens (0 Brick_1 left for it), got 1"},
    {"WhatATurretOnlyMayDrop",
     {{"game.json", Game(R"(["a"])")}, {"worlds/a.json", World("A", Turret("unsure"), Asks("Brick_1", 1))}},
     "worlds/a.json: $.rooms[1].dropAreas[0].requirements[0].amount: expected at most what the world lays, "
     "drops and exchanges before this room opens (0 Brick_1 left for it), got 1"},
    {"ARoomNothingOpens",
     {{"game.json", Game(R"(["a"])")}, {"worlds/a.json", kRoomNothingOpens}},
     "worlds/a.json: $.rooms[1]: expected a room open from the start or with a drop area that opens it, got "
     "a "
     "closed room without drop areas, which never opens"},
    {"ABossKeyOfAnotherWorld",
     {{"game.json", Game(R"(["a", "b"])")},
      {"worlds/a.json", World("A", Boss("Enemie_L1_Yellow_Boss", "Boss_1"), Asks("Coin_1", 3))},
      {"worlds/b.json", World("B", Boss("Enemie_L1_Yellow_Boss", "Boss_1"), Asks("Coin_1", 3))}},
     "worlds/b.json: $.rooms[0].boosRoomSpawner.key: expected a key no boss of another world has, got "
     "\"Boss_1\" (also a boss of "},
};

void PrintTo(const FinishCase& finishCase, std::ostream* out) {
    *out << finishCase.name;
}

class WorldFinishability : public ::testing::TestWithParam<FinishCase> {};

void WriteFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(folder / "worlds");
    for (const auto& [path, text] : files)
        std::ofstream(folder / path) << text;
}

const FinishCase& CaseNamed(std::string_view name) {
    return *std::find_if(std::begin(kCases), std::end(kCases),
                         [&](const FinishCase& finishCase) { return finishCase.name == name; });
}

TEST_P(WorldFinishability, IsProvedOrTheFaultNamed) {
    TempDir dir;
    WriteFiles(dir.path(), GetParam().files);
    const ContentLoadResult result = ContentLoader::Load(ContentSource::Folder(dir.path()));
    if (GetParam().problem.empty()) {
        EXPECT_TRUE(result.content) << Joined(result.errors);
        return;
    }
    ASSERT_EQ(result.errors.size(), 1u) << Joined(result.errors);
    const std::string start = (dir.path() / GetParam().problem).string();
    EXPECT_TRUE(result.errors.front().starts_with(start)) << "expected: " << start << Joined(result.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldFinishability, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The records are told once, before the proofs end: the content when every file reads well, null when
// one has a problem of its own. The result is still the proofs' and tells the same messages as a load
// without the early records.
TEST(ContentInStages, TheRecordsComeFirstAndTheProofsStillDecide) {
    struct Stage {
        const char* caseName;
        bool recordsTold;
    };
    for (const Stage stage :
         {Stage{"RefilledEnemiesDropAsMuchAsAsked", true}, Stage{"MoreCoinsThanTheWorldLays", true},
          Stage{"ABossKeyOfAnotherWorld", false}}) {
        SCOPED_TRACE(stage.caseName);
        const FinishCase& finishCase = CaseNamed(stage.caseName);
        TempDir dir;
        WriteFiles(dir.path(), finishCase.files);
        std::vector<std::shared_ptr<const ContentPackage>> told;
        const ContentLoadResult result = ContentLoader::Load(
            ContentSource::Folder(dir.path()),
            [&](std::shared_ptr<const ContentPackage> records) { told.push_back(std::move(records)); });
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(result.errors, ContentLoader::Load(ContentSource::Folder(dir.path())).errors);
        EXPECT_EQ(result.content != nullptr, finishCase.problem.empty()) << Joined(result.errors);
        if (!stage.recordsTold) {
            EXPECT_FALSE(told.front());
            continue;
        }
        ASSERT_TRUE(told.front());
        ASSERT_EQ(told.front()->worlds.size(), 1u);
        EXPECT_EQ(told.front()->worlds.front().worldName, "A");
        if (result.content)
            EXPECT_EQ(result.content, told.front());
    }
}

// A headless run builds its scene while its worlds are proved. One that cannot be won stops the run with
// status 2 and the proof's message before the first frame, and the save keeps what it held, although
// building the scene clears a save without the version key.
TEST(ContentProgram, AWorldThatCannotBeWonStopsTheRunAndLeavesTheSaveAsItWas) {
    const FinishCase& finishCase = CaseNamed("MoreCoinsThanTheWorldLays");
    TempDir dir;
    WriteFiles(dir.path() / "content", finishCase.files);
    const std::string save = dir.File("s.db");
    ASSERT_EQ(RunProgram({"store", "set", "kept", "int", "7", "--save", save}).exitStatus, 0);

    const ProgramResult run = RunProgram({"--headless", "--autoplay", "--frames", "2", "--save", save,
                                          "--content", (dir.path() / "content").string()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find((dir.path() / "content" / finishCase.problem).string()), std::string::npos)
        << run.err;
    EXPECT_EQ(RunProgram({"store", "dump", "--save", save}).out, "kept\tint\t7\n");
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The smallest complete game of docs/content.md is these files, word for word; it loads, and the bot
// finishes its world (the finish reports the game finished).
TEST(MakingAWorld, TheDocumentedExampleLoadsAndTheBotFinishesIt) {
    const std::filesystem::path source = BRICKHAUL_SOURCE_DIR;
    const std::filesystem::path example = source / "docs" / "examples" / "smallest-world";
    const std::string docs = ReadText(source / "docs" / "content.md");
    for (const char* file : {"game.json", "worlds/1.json"}) {
        const std::string text = ReadText(example / file);
        ASSERT_FALSE(text.empty()) << file;
        EXPECT_NE(docs.find("```json\n" + text + "```"), std::string::npos) << file << " as the docs show it";
    }
    const ContentLoadResult loaded = ContentLoader::Load(ContentSource::Folder(example));
    ASSERT_TRUE(loaded.content) << Joined(loaded.errors);

    TempDir folder;
    ProgramResult run = RunProgram({"--headless", "--autoplay", "--seconds", "20", "--save",
                                    folder.File("s.db"), "--content", example.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string events = ReadText(folder.File("analytics.jsonl"));
    EXPECT_NE(events.find(R"("event":"game_finished","level_name":"1","completed":true)"), std::string::npos)
        << events;
}

}  // namespace
