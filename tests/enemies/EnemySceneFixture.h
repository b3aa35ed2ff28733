#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyHitable.h"
#include "enemies/BlowRecorder.h"
#include "enemies/BoosRoomSpawner.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieRoomSpawner.h"
#include "platform/store/PreferenceStore.h"
#include "player/NavigationController.h"
#include "player/PlayerController.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"
#include "scene/NavigationWait.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

// The whole game on a small world loaded from files: a safe room 1 (z -5..5) opens through a gap at
// x -1.5..1.5 onto room 2 (z 5..25), open from the start, whose spawner brings `fill` (one kind at
// first) out of two spawn points at its far end; `boss` adds a boss spawner there. The character starts
// in room 1. Every blow that reaches it is recorded in `blows`.
class EnemySceneFixture : public SceneFixture {
  protected:
    static constexpr const char* kBossKey = "Arena_Boss";
    static constexpr float kRespawnDelay = 3.0f;

    struct World {
        int smallCount = 1;
        bool boss = false;
    };

    void SetUp() override {
        SceneFixture::SetUp();
        PreferenceStore::Open(folder_.File("save.db"));
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    // Loads the world and builds the game; frames run until the navigation mesh is in use.
    void BuildGame() { BuildGame(World{}); }
    void BuildGame(const World& world) {
        world_ = world;
        Load();
        StartGame();
    }

    // The store is closed and opened again and the scene built anew, as a restart of the game does.
    void Restart() {
        scene.reset();
        PreferenceStore::Close();
        PreferenceStore::Open(folder_.File("save.db"));
        StartGame();
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }

    // Runs frames until `done`, at most `seconds` of them; true if it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            if (done())
                return true;
            RunFrames(1);
        }
        return done();
    }

    // The enemies in play (shown), in scene order.
    std::vector<Enemie*> LiveEnemies() const {
        std::vector<Enemie*> live;
        for (Enemie* enemie : scene->Find("EnemiesPool")->GetComponentsInChildren<Enemie>())
            live.push_back(enemie);
        return live;
    }
    Enemie* FirstEnemy() const {
        const auto live = LiveEnemies();
        return live.empty() ? nullptr : live.front();
    }
    // Waits for the room's fill to bring one enemy in and its flight to end.
    Enemie* SpawnedEnemy() {
        const bool spawned = RunUntil([this] { return FirstEnemy() && FirstEnemy()->isSpawned(); }, 10.0);
        return spawned ? FirstEnemy() : nullptr;
    }

    EnemieRoomSpawner& RoomSpawner() const {
        return *scene->Find("Arena_Room_2")->GetComponentInChildren<EnemieRoomSpawner>();
    }
    BoosRoomSpawner* RoomBoss() const {
        return scene->Find("Arena_Room_2")->GetComponentInChildren<BoosRoomSpawner>();
    }

    void PutPlayer(const glm::vec3& position) {
        PlayerController::instance->transform().SetPosition(position);
        RunFrames(2);
    }
    glm::vec3 PlayerPosition() const { return PlayerController::instance->transform().position(); }
    // The character stands `distance` in front of the enemy, toward room 2's middle line.
    void PutPlayerBy(const Enemie& enemie, float distance) {
        const glm::vec3 at = enemie.transform().position();
        PutPlayer({at.x, 0.0f, at.z - distance});
    }

    static void Kill(Enemie& enemie) {
        enemie.GetComponent<EnemyHitable>()->GetHit(enemie.enemieData.healthAmount);
    }

    std::vector<int32_t> blows;

  private:
    void StartGame() {
        Build(GameSceneBuilder::For(content_));
        PlayerController::instance->gameObject->AddComponent<BlowRecorder>()->blows = &blows;
        RunFrames(2);  // a rebuild asked for starts a frame later
        ASSERT_TRUE(::RunUntilNavigationIsBuilt(*scene->Find("Arena")->GetComponent<NavigationController>(),
                                                [this] { RunFrames(1); }));
    }

    void Load() {
        std::filesystem::create_directories(folder_.path() / "worlds");
        std::ofstream(folder_.path() / "game.json") << GameFile();
        std::ofstream(folder_.path() / "worlds" / "1.json") << WorldFile();
        const ContentLoadResult loaded = ContentLoader::Load(ContentSource::Folder(folder_.path()));
        content_ = loaded.content;
        ASSERT_TRUE(content_) << ::testing::PrintToString(loaded.errors);
    }

    static std::string GameFile() {
        return R"({"worlds": ["1"],
  "loot": {"bagKey": "bag", "catalogue": [
    {"lootType": "Coin_1", "icon": "coin",
     "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
     "lootSettings": {"collectMinRadius": 1.5}}],
    "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2},
                         "dropTimeRange": {"minVal": 0.5, "maxVal": 0.5}, "maxAngle": 360, "angleRotation": 0},
    "dropTables": {"coins": [{"lootType": "Coin_1", "dropChance": 100,
                              "dropCountRange": {"minVal": 2, "maxVal": 2}, "amountRange": {"minVal": 1, "maxVal": 1}}]}},
  "enemies": {"kinds": [
    {"enemieType": "Enemie_L1_Orange_Small", "look": {"build": "small", "colour": [1, 0.5, 0.1]}, "hitTime": 0.3,
     "enemieData": {"walkSpeed": 1.5, "followSpeed": 3, "rageRadius": 6, "relaxRadius": 9, "relaxDistance": 14,
                    "relaxStayTimeRange": {"minVal": 0.5, "maxVal": 0.5},
                    "hitStartRadius": 1.5, "hitRadius": 2, "attackStartDelay": 0.4, "attackTime": 1,
                    "doDamageTime": 0.5, "attackDelay": 0.5, "attackSpeed": 1, "damageValue": 7,
                    "healthAmount": 50, "walkDistance": 3, "dropLootDatas": "coins"}},
    {"enemieType": "Enemie_L1_Yellow_Boss", "look": {"build": "boss", "colour": [1, 0.9, 0.2]},
     "enemieData": {"healthAmount": 300, "rageRadius": 1}}]}})";
    }

    std::string WorldFile() const {
        const std::string boss = world_.boss ? R"(,
   "boosRoomSpawner": {"key": "Arena_Boss", "enemieType": "Enemie_L1_Yellow_Boss", "startSpawnDelay": 0.5,
                       "enemieSpawner": {"position": [0, 0, 20], "from": [0, 2, 27], "spawnTime": 0.5}})"
                                             : "";
        return R"({"worldName": "Arena", "playerStart": [0, 0, -3], "rooms": [
  {"isSafeRoom": true, "floors": [{"position": [0, -0.25, 0], "size": [10, 0.5, 10]}],
   "walls": [{"position": [-3.25, 0.35, 5], "size": [3.5, 1.7, 0.5]},
             {"position": [3.25, 0.35, 5], "size": [3.5, 1.7, 0.5]}]},
  {"isOpenOnStart": true, "floors": [{"position": [0, -0.25, 15], "size": [20, 0.5, 20]}],
   "enemieRoomSpawner": {"enemySpawnDatas": [{"enemieType": "Enemie_L1_Orange_Small", "maxCount": )" +
               std::to_string(world_.smallCount) + R"(, "respawnDelay": 3}],
     "startSpawnBeginDelay": 0, "startSpawnDelay": 0, "reqPlayerRoomChecker": false,
     "enemieSpawners": [{"position": [-5, 0, 22], "from": [-5, 2, 27], "spawnTime": 0.5},
                        {"position": [5, 0, 22], "from": [5, 2, 27], "spawnTime": 0.5}]})" +
               boss + "}]}";
    }

    TempDir folder_;
    World world_;
    std::shared_ptr<const ContentPackage> content_;
};
