#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AutoplayGoalChooser.h"
#include "app/AutoplayReport.h"
#include "app/GameSession.h"
#include "combat/WeaponData.h"
#include "loot/LootContainer.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "player/FollowCamera.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "player/RespawnPoint.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "scene/HitTargetBuilder.h"
#include "support/RunProgram.h"
#include "support/SmallContent.h"
#include "support/TempDir.h"
#include "world/Room.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Room 1 (z -6..6) is split by a wall across z = 0 that leaves a gap at x 3..6; room 2 (z 6..14) lies
// behind it through a door at x -1..1. The character starts in a corner; the loot lies behind the wall,
// in the far corner and in room 2, all out of reach of a straight walk. One respawn point stands by the
// start, another in room 2.
const char* kMaze = R"({
  "worldName": "Maze",
  "playerStart": [-4, 0, -4],
  "respawnPoints": [{"position": [-4, 0, -1.5], "reqRoom": 1}, {"position": [0, 0, 10], "reqRoom": 2}],
  "rooms": [
    {"floors": [{"position": [0, -0.25, 0], "size": [12, 0.5, 12]}],
     "walls": [{"position": [-1.5, 0.35, 0], "size": [9, 1.7, 0.5]},
               {"position": [-3.5, 0.35, 5.75], "size": [5, 1.7, 0.5]},
               {"position": [3.5, 0.35, 5.75], "size": [5, 1.7, 0.5]}],
     "lootSpawners": [{"lootType": "Coin_1", "position": [-4, 0.3, 3], "amount": 7},
                      {"lootType": "Brick_1", "position": [4.5, 0.3, -4.5], "amount": 2}]},
    {"floors": [{"position": [0, -0.25, 10], "size": [12, 0.5, 8]}],
     "isOpenOnStart": true,
     "lootSpawners": [{"lootType": "Coin_1", "position": [4, 0.3, 12], "amount": 5}]}
  ]
})";

void WriteMaze(const TempDir& folder) {
    std::filesystem::create_directories(folder.path() / "worlds");
    std::ofstream(folder.path() / "game.json") << SmallContent::kGame;
    std::ofstream(folder.path() / "worlds" / "maze.json") << kMaze;
}

std::string Dump(const std::string& save) {
    ProgramResult dump = RunProgram({"store", "dump", "--save", save});
    EXPECT_EQ(dump.exitStatus, 0) << dump.err;
    return dump.out;
}

TEST(AutoplayProgram, HeadlessRunCollectsTheLootLyingAbout) {
    TempDir folder;
    WriteMaze(folder);
    const std::string save = folder.File("s.db");
    ProgramResult run = RunProgram(
        {"--headless", "--autoplay", "--seconds", "20", "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("pack_Coin_1_LA\tstring\t12\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("pack_Brick_1_LA\tstring\t2\n"), std::string::npos) << stored;
}

// Two worlds of the same shape: room 1 holds 4 coins; room 2 behind it is fenced off until 3 coins are
// paid into the drop area before its door, and holds the finish.
TEST(AutoplayProgram, PaysTheDropAreaAndFinishesTheFirstWorld) {
    TempDir folder;
    SmallContent::WriteTwoWorlds(folder);
    const std::string save = folder.File("s.db");
    ProgramResult run = RunProgram(
        {"--headless", "--autoplay", "--seconds", "8", "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("Near_Room_2_isOpen\tint\t1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("worldNum\tint\t2\n"), std::string::npos) << stored;
}

void Set(const std::string& save, const std::string& key, const std::string& type, const std::string& value) {
    ProgramResult set = RunProgram({"store", "set", key, type, value, "--save", save});
    ASSERT_EQ(set.exitStatus, 0) << set.err;
}

// With --until-wrap the run ends as soon as the last world is finished and the game is back at the
// first, long before the seconds asked for.
TEST(AutoplayProgram, UntilWrapStopsOnceTheGameIsBackAtTheFirstWorld) {
    TempDir folder;
    SmallContent::WriteTwoWorlds(folder);
    const std::string save = folder.File("s.db");
    ProgramResult run = RunProgram({"--headless", "--autoplay", "--until-wrap", "--seconds", "600", "--stats",
                                    "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("rooms=Near_Room_2@"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",Far_Room_2@"), std::string::npos) << run.out;
    const size_t frames = run.out.find("frames=");
    ASSERT_NE(frames, std::string::npos) << run.out;
    EXPECT_LT(std::stoll(run.out.substr(frames + 7)), 600 * 60 / 2) << run.out;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("worldNum\tint\t1\n"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("Far_Room_2_isOpen"), std::string::npos) << "the round wiped the worlds' progress";
}

// Resumed in the default first world with every room open, the bot walks from the start to the far
// finish (fighting what comes at it, healing at a respawn point when hurt, shopping and meeting the
// boss on the way), leaving the loot its rooms lay again at every start.
TEST(AutoplayProgram, ResumedWithEveryRoomOpenItFinishesTheWorld) {
    TempDir folder;
    const std::string save = folder.File("s.db");
    Set(save, "Ver_1.0.0", "int", "1");
    for (int room = 2; room <= 6; ++room)
        Set(save, "Yard_Room_" + std::to_string(room) + "_isOpen", "int", "1");
    ProgramResult run = RunProgram({"--headless", "--autoplay", "--seconds", "300", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("worldNum\tint\t2\n"), std::string::npos) << stored;
}

// The default game resumed in its last world with every room open, every weapon bought to its top level
// and a hat bought and worn: the bot fights the world's boss, finishes, and the game starts again at the
// first world with the purchases and nothing of the last world.
TEST(AutoplayProgram, ResumedInTheLastWorldItFinishesAndWrapsKeepingThePurchases) {
    const ContentPackage& game = *ContentLoader::Embedded();
    const WorldContent& last = game.worlds.back();
    TempDir folder;
    const std::string save = folder.File("s.db");
    Set(save, "Ver_1.0.0", "int", "1");
    Set(save, "worldNum", "int", std::to_string(game.worlds.size()));
    for (size_t room = 2; room <= last.rooms.size(); ++room)
        Set(save, last.worldName + "_Room_" + std::to_string(room) + "_isOpen", "int", "1");
    std::vector<std::string> kept = {"0skinOpen\tint\t1\n", "skinID\tint\t0\n"};
    for (const UpgradeContent& upgrade : game.game.upgrades) {
        const std::string top = std::to_string(upgrade.prices.size());
        const std::string weapon = WeaponData::WeaponTypeName(upgrade.weaponType);
        Set(save, upgrade.key, "int", top);
        Set(save, "WeaponID_level " + weapon, "int", top);
        kept.push_back(upgrade.key + "\tint\t" + top + "\n");
        kept.push_back("WeaponID_level " + weapon + "\tint\t" + top + "\n");
    }
    Set(save, "0skinOpen", "int", "1");
    Set(save, "skinID", "int", "0");

    ProgramResult run =
        RunProgram({"--headless", "--autoplay", "--seconds", "300", "--until-wrap", "--save", save});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("worldNum\tint\t1\n"), std::string::npos) << stored;
    for (const std::string& line : kept)
        EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
    EXPECT_EQ(stored.find(last.worldName), std::string::npos) << stored;
}

// The bot is in the last world with its room open: it picks up the coins and walks to the finish, whose
// wipe leaves only the version and the world number; the first world then starts (its coins fill the
// bag again, but the bricks of the old run are gone).
TEST(AutoplayProgram, FinishingTheLastWorldStartsTheFirstAgainWithNothingOfTheOldRun) {
    TempDir folder;
    SmallContent::WriteTwoWorlds(folder);
    const std::string save = folder.File("s.db");
    Set(save, "Ver_1.0.0", "int", "1");
    Set(save, "worldNum", "int", "2");
    Set(save, "Far_Room_2_isOpen", "int", "1");
    Set(save, "Near_Room_3_isOpen", "int", "1");  // a room the world does not have
    Set(save, "pack_Brick_1_LA", "string", "5");

    ProgramResult run = RunProgram(
        {"--headless", "--autoplay", "--seconds", "6", "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = Dump(save);
    EXPECT_NE(stored.find("Ver_1.0.0\tint\t1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("worldNum\tint\t1\n"), std::string::npos) << stored;
    for (const char* gone : {"Far_", "Near_Room_3_isOpen", "pack_Brick_1_LA"})
        EXPECT_EQ(stored.find(gone), std::string::npos) << gone << " in\n" << stored;
    std::ifstream analytics(folder.File("analytics.jsonl"));
    std::stringstream events;
    events << analytics.rdbuf();
    EXPECT_NE(events.str().find(R"("event":"game_finished","level_name":"2")"), std::string::npos)
        << events.str();
    EXPECT_NE(events.str().find(R"("event":"game_started","level_name":"1")"), std::string::npos)
        << events.str();
}

// One world, "Shop": the two-room world with a weapon shop in room 1 that sells the gun's second level for
// 5 coins, in a game of one weapon kind of two levels.
void WriteShopWorld(const TempDir& folder) {
    const std::string level =
        R"({"bulletType": "Gun_Bullet_1", "weaponSprite": "pistol", "shootDelay": 0.4, "damage": 10,
            "angleRange": {"minVal": 0, "maxVal": 2}})";
    const std::string kind =
        R"(, "model": {"colour": [0.2, 0.2, 0.3], "size": [0.1, 0.2, 0.5]}, "weaponLevelDatas": [)" + level +
        "]}";
    std::string game = SmallContent::kGame;
    game.replace(game.find(R"("worlds": ["maze"])"), 18, R"("worlds": ["shop"])");
    game = game.substr(0, game.rfind('}')) + R"(,
  "bullets": [{"bulletType": "Gun_Bullet_1", "speed": 20, "lifeTime": 1, "radius": 0.1, "colour": [1, 1, 0],
               "size": [0.1, 0.1, 0.3], "impactColour": [1, 0.5, 0], "shootSound": "pistolShot"}],
  "weapons": [{"weaponType": "Gun", "weaponLevel": 1, "model": {"colour": [0.2, 0.2, 0.3], "size": [0.1, 0.2, 0.5]},
               "weaponLevelDatas": [)" +
           level + ", " + level + R"(]},
              {"weaponType": "MicroSMG", "weaponLevel": 0)" +
           kind + R"(,
              {"weaponType": "ARiffle", "weaponLevel": 0)" +
           kind + R"(,
              {"weaponType": "Shotgun", "weaponLevel": 0)" +
           kind + R"(],
  "upgrades": [{"weaponType": "Gun", "key": "UpgradeLevel Gun", "prices": [5, 5]}]
})";
    std::string world = SmallContent::TwoRoomWorld("Shop");
    world.insert(1,
                 R"("weaponShop": [-3.5, 0, -4], "upgradeLimits": [{"weaponType": "Gun", "maxLvl": 2}], )");
    std::filesystem::create_directories(folder.path() / "worlds");
    std::ofstream(folder.path() / "game.json") << game;
    std::ofstream(folder.path() / "worlds" / "shop.json") << world;
}

// Resumed with every room open and coins for the shop beside the start, the bot walks to the finish: the
// world is won there, and the coins would have gone along into a next world with a shop by its start.
TEST(AutoplayProgram, WithEveryRoomOpenItGoesToTheFinishBeforeTheShop) {
    TempDir folder;
    WriteShopWorld(folder);
    const std::string save = folder.File("s.db");
    Set(save, "Ver_1.0.0", "int", "1");
    Set(save, "Shop_Room_2_isOpen", "int", "1");
    Set(save, "pack_Coin_1_LA", "string", "50");
    ProgramResult run = RunProgram(
        {"--headless", "--autoplay", "--seconds", "6", "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::ifstream analytics(folder.File("analytics.jsonl"));
    std::stringstream events;
    events << analytics.rdbuf();
    EXPECT_NE(events.str().find(R"("event":"game_finished","level_name":"1")"), std::string::npos)
        << events.str();
    const std::string stored = Dump(save);
    EXPECT_EQ(stored.find("UpgradeLevel Gun\tint\t2\n"), std::string::npos) << "nothing bought\n" << stored;
}

TEST(AutoplayProgram, WithoutTheBotNothingIsCollected) {
    TempDir folder;
    WriteMaze(folder);
    const std::string save = folder.File("s.db");
    ProgramResult run =
        RunProgram({"--headless", "--seconds", "20", "--save", save, "--content", folder.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Dump(save).find("pack_"), std::string::npos);
}

TEST(AutoplayProgram, AndAScriptedDragCannotBothHoldThePointer) {
    ProgramResult run = RunProgram({"--screenshot", "x.png", "--autoplay", "--drag", "1,2:3,4@0-1"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("Usage"), std::string::npos) << run.err;
}

// The game run in this process with the bot on, as the headless runner runs it (on a fixed clock).
class AutoplaySession : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        WriteMaze(folder_);
        LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        options.savePath = ":memory:";
        options.content = ContentLoader::Load(ContentSource::Folder(folder_.path())).content;
        ASSERT_TRUE(options.content);
        session_.emplace(options);
    }
    void TearDown() override {
        session_.reset();
        Input::Reset();
    }

    // Runs frames until the bag holds `coins` coins and `bricks` bricks; false when `seconds` pass first.
    bool RunUntilCollected(uint64_t coins, uint64_t bricks, double seconds) {
        for (double time = 0.0; time < seconds; time += kStep) {
            session_->BeginFrame(kStep);
            session_->EndFrame();
            if (Holds(LootData::LootType::Coin_1, coins) && Holds(LootData::LootType::Brick_1, bricks))
                return true;
        }
        return false;
    }

    void RunSeconds(double seconds) {
        for (double time = 0.0; time < seconds; time += kStep) {
            session_->BeginFrame(kStep);
            session_->EndFrame();
        }
    }

    static float DistanceToTheRespawnPoint() {
        return glm::distance(PlayerController::instance->transform().position(), glm::vec3(-4, 0, -1.5f));
    }

    bool Holds(LootData::LootType kind, uint64_t amount) {
        const auto* bag = session_->scene().Find("PlayerLootContainer")->GetComponent<LootContainer>();
        const auto entry = bag->GetContainerLootData(kind);
        return entry && entry->amount == amount;
    }

    TempDir folder_;
    std::optional<GameSession> session_;
};

TEST_F(AutoplaySession, OnAFixedClockTheStartUpNavigationIsInUseFromTheThirdFrame) {
    // Frame 1 asks for the rebuild, frame 2 starts it on the worker, frame 3 waits for it.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(NavMesh::SamplePosition({-4.0f, 0.0f, -4.0f}, 1.0f)) << "frame " << frame;
        session_->BeginFrame(kStep);
        session_->EndFrame();
    }
    EXPECT_TRUE(NavMesh::SamplePosition({-4.0f, 0.0f, -4.0f}, 1.0f));
}

TEST_F(AutoplaySession, WalksByTheCamerasHeadingWhereverTheCameraLooksFrom) {
    FollowCamera::instance->followCameraSettings.angle.y = 90.0f;  // the view looks along world +x
    for (Room* room :
         session_->scene().Find("WorldsController")->GetComponentsInChildren<Room>(true))  // in every room
        room->followCameraSettings.angle.y = 90.0f;
    ASSERT_TRUE(RunUntilCollected(12, 2, 30.0));
    EXPECT_NEAR(PlayerController::instance->camTransform->eulerAngles().y, 90.0f, 0.5f)
        << "the joystick's up pointed along world +x all the way";
}

TEST_F(AutoplaySession, HoldsTheJoystickWhileWalkingAndLiftsItWhenNothingIsLeft) {
    bool heldOnTheWay = false;
    for (int frame = 0; frame < 120; ++frame) {
        session_->BeginFrame(kStep);
        session_->EndFrame();
        heldOnTheWay = heldOnTheWay || Input::pointerHeld();
    }
    EXPECT_TRUE(heldOnTheWay);
    ASSERT_TRUE(RunUntilCollected(12, 2, 30.0));
    RunUntilCollected(99, 99, 1.0);  // a second more with nothing to fetch
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(PlayerController::instance->isInput) << "the finger is up, so the joystick is too";
}

TEST_F(AutoplaySession, GivesUpOnLootItCannotGetToAndFetchesTheRest) {
    // A fence round the first coin that the navigation mesh does not know of (its layer is not walkable
    // geometry), two units off, beyond the coin's pick-up reach.
    Scene& scene = session_->scene();
    for (const auto& [centre, size] : {std::pair{glm::vec3(-4, 1, 1), glm::vec3(4.4f, 2, 0.2f)},
                                       std::pair{glm::vec3(-4, 1, 5), glm::vec3(4.4f, 2, 0.2f)},
                                       std::pair{glm::vec3(-6, 1, 3), glm::vec3(0.2f, 2, 4.4f)},
                                       std::pair{glm::vec3(-2, 1, 3), glm::vec3(0.2f, 2, 4.4f)}}) {
        GameObject* fence = scene.CreateObject("Fence");
        fence->transform.SetPosition(centre);
        fence->AddComponent<BoxCollider>()->SetSize(size);
    }
    EXPECT_TRUE(RunUntilCollected(5, 2, 40.0)) << "the coin in room 2 and the brick, not the fenced coin";
}

TEST_F(AutoplaySession, BadlyHurtItBacksOffToTheRespawnPointUntilHealedAndThenFetchesTheLoot) {
    RunSeconds(0.5);
    PlayerHealth& health = *PlayerHealth::instance;
    health.GetDamage(health.totalHealth * 0.8f);
    RunSeconds(2.5);
    EXPECT_FALSE(health.isFullHP);
    EXPECT_LT(DistanceToTheRespawnPoint(), 1.0f) << "it waits at the respawn point";
    ASSERT_TRUE(RunUntilCollected(12, 2, 40.0));
}

TEST_F(AutoplaySession, ItHealsAtTheNearestRespawnPointThatNoEnemyStandsBy) {
    RunSeconds(0.5);
    const glm::vec3 from = PlayerController::instance->transform().position();
    const RespawnPoint* quiet = AutoplayGoalChooser::PlaceToHeal(from);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->transform().position(), glm::vec3(-4, 0, -1.5f)) << "the nearest";

    GameObject* camper = session_->scene().CreateObject("Camper");
    camper->transform.SetPosition({-4.0f, 0.0f, 0.5f});
    camper->AddComponent<SphereCollider>()->SetRadius(0.5f);
    HitTargetBuilder::Build(session_->scene(), *camper, HitTargetSettings{});
    Physics::SyncTransforms();
    const RespawnPoint* away = AutoplayGoalChooser::PlaceToHeal(from);
    ASSERT_TRUE(away);
    EXPECT_EQ(away->transform().position(), glm::vec3(0, 0, 10)) << "an enemy stands by the nearest";
}

TEST_F(AutoplaySession, AfterADeathItLetsGoUntilTheCharacterIsBackAndGoesOn) {
    RunSeconds(1.0);
    PlayerHealth::instance->GetDamage(1e6f);
    bool heldWhileDead = false;
    while (PlayerHealth::instance->isDead) {
        RunSeconds(kStep);
        heldWhileDead = heldWhileDead || Input::pointerHeld();
    }
    EXPECT_FALSE(heldWhileDead);
    EXPECT_LT(DistanceToTheRespawnPoint(), 0.01f);
    ASSERT_TRUE(RunUntilCollected(12, 2, 40.0));
}

// The run's events (and the deaths= count): the world once, each death once however long the character
// stays dead, and the coins picked up, which the bag holds in full since nothing in the maze costs any.
TEST_F(AutoplaySession, ItsReportLogsTheWorldEachDeathOnceAndTheCoinsEarned) {
    for (int death = 0; death < 2; ++death) {
        RunSeconds(1.0);
        PlayerHealth::instance->GetDamage(1e6f);
        while (PlayerHealth::instance->isDead)
            RunSeconds(kStep);
    }
    ASSERT_TRUE(RunUntilCollected(12, 2, 40.0));
    int worlds = 0;
    int deaths = 0;
    uint64_t earned = 0;
    for (const AutoplayEvent& event : session_->autoplayReport()->events()) {
        EXPECT_EQ(event.world, 1);
        worlds += event.kind == AutoplayEvent::Kind::World ? 1 : 0;
        deaths += event.kind == AutoplayEvent::Kind::Death ? 1 : 0;
        earned += event.kind == AutoplayEvent::Kind::Earn ? event.amount : 0;
        EXPECT_NE(event.kind, AutoplayEvent::Kind::Spend);
    }
    ASSERT_FALSE(session_->autoplayReport()->events().empty());
    EXPECT_EQ(session_->autoplayReport()->events().front().name, "Maze");
    EXPECT_EQ(worlds, 1);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(session_->autoplayReport()->deaths(), 2) << "the --stats count agrees";
    EXPECT_EQ(earned, 12u);
    EXPECT_FALSE(session_->autoplayReport()->wrapped());
}

}  // namespace

// The report looks at the rooms every frame but notes a room only when it opens after being seen closed,
// each time that happens.
TEST_F(AutoplaySession, TheReportNotesEachOpeningOfARoomSeenClosed) {
    RunSeconds(0.1);
    std::vector<Room*> rooms =
        session_->scene().Find("WorldsController")->GetComponentsInChildren<Room>(true);
    ASSERT_GE(rooms.size(), 2u);
    for (Room* room : rooms)
        room->isOpen = true;
    AutoplayReport report;
    const auto openings = [&report] {
        std::string names;
        for (const AutoplayReport::RoomOpening& opening : report.roomOpenings())
            names += opening.roomName + "@" + std::to_string(static_cast<int>(opening.time)) + " ";
        return names;
    };
    report.Observe(1.0);
    rooms[1]->isOpen = false;
    report.Observe(2.0);
    report.Observe(3.0);
    rooms[1]->isOpen = true;
    report.Observe(4.0);
    report.Observe(5.0);
    EXPECT_EQ(openings(), rooms[1]->roomName + "@4 ");
    rooms[0]->isOpen = false;
    rooms[1]->isOpen = false;
    report.Observe(6.0);
    rooms[0]->isOpen = true;
    rooms[1]->isOpen = true;
    report.Observe(7.0);
    EXPECT_EQ(openings(),
              rooms[1]->roomName + "@4 " + rooms[0]->roomName + "@7 " + rooms[1]->roomName + "@7 ");
}
