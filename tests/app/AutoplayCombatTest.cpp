/*
 * Plays the bot through a one-room world and checks that it shoots the enemies down before it
 * fetches the loot, and that bullets are reused. SetUp writes the two JSON strings into a
 * temporary folder, loads them as the game's content and starts a session on them. The test drives
 * that session frame by frame through RunUntil, while StandingEnemies and HoldsCoins read the
 * state off the live scene. Input is reached through static calls, so it is reset on both sides of
 * a session.
 */
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/GameSession.h"
#include "combat/BulletsPool.h"
#include "enemies/Enemie.h"
#include "loot/LootContainer.h"
#include "platform/input/Input.h"
#include "scene/ContentLoader.h"
#include "support/TempDir.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// A gun of 10 damage every 0.3 s, a coin to fetch once the enemies are down, and an enemy kind that
// stands where it lands and notices nobody until it is shot.
const char* kGame = R"({
  "worlds": ["range"],
  "loot": {
    "bagKey": "pack",
    "catalogue": [
      {"lootType": "Coin_1", "icon": "coin",
       "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.45, 0.06, 0.45]},
       "lootSettings": {"collectMinRadius": 1.5}}
    ],
    "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2},
                         "dropTimeRange": {"minVal": 0.5, "maxVal": 1}, "maxAngle": 360, "angleRotation": 0}
  },
  "bullets": [
    {"bulletType": "Gun_Bullet_1", "speed": 25, "lifeTime": 1, "radius": 0.15, "colour": [1, 1, 0.4],
     "size": [0.1, 0.1, 0.4], "impactColour": [1, 0.8, 0.3], "shootSound": "pistolShot"}
  ],
  "weapons": [
    {"weaponType": "Gun", "weaponLevel": 1, "model": {"colour": [0.3, 0.3, 0.4], "size": [0.1, 0.16, 0.42]},
     "weaponLevelDatas": [{"bulletType": "Gun_Bullet_1", "weaponSprite": "pistol", "shootDelay": 0.3,
                           "damage": 10, "angleRange": {"minVal": 0, "maxVal": 1}}]},
    {"weaponType": "MicroSMG", "weaponLevel": 0, "model": {"colour": [0.3, 0.3, 0.4], "size": [0.1, 0.16, 0.42]},
     "weaponLevelDatas": [{"bulletType": "Gun_Bullet_1", "weaponSprite": "smg", "shootDelay": 0.1,
                           "damage": 3, "angleRange": {"minVal": 0, "maxVal": 1}}]},
    {"weaponType": "ARiffle", "weaponLevel": 0, "model": {"colour": [0.3, 0.3, 0.4], "size": [0.1, 0.16, 0.42]},
     "weaponLevelDatas": [{"bulletType": "Gun_Bullet_1", "weaponSprite": "rifle", "shootDelay": 0.2,
                           "damage": 8, "angleRange": {"minVal": 0, "maxVal": 1}}]},
    {"weaponType": "Shotgun", "weaponLevel": 0, "model": {"colour": [0.3, 0.3, 0.4], "size": [0.1, 0.16, 0.42]},
     "weaponLevelDatas": [{"bulletType": "Gun_Bullet_1", "weaponSprite": "shotgun", "shootDelay": 0.8,
                           "damage": 5, "shotsCount": 5, "angleRange": {"minVal": 5, "maxVal": 10}}]}
  ],
  "enemies": {"kinds": [
    {"enemieType": "Enemie_L1_Orange_Small", "look": {"build": "small", "colour": [1, 0.5, 0.1]},
     "enemieData": {"healthAmount": 30, "rageRadius": 0, "walkDistance": 0, "followSpeed": 0.5, "damageValue": 0}}]}
})";

// The character starts in the south-west corner facing north, with the coin a few steps ahead. One
// enemy lands to its right, out of its view cone; the other behind a wall across the middle, reached
// through a gap at the east end. Fetching the coin alone brings neither into view.
const char* kRange = R"({
  "worldName": "Range",
  "playerStart": [-6, 0, -6],
  "rooms": [
    {"floors": [{"position": [0, -0.25, 0], "size": [16, 0.5, 16]}],
     "walls": [{"position": [-2, 0.9, 0], "size": [12, 1.8, 0.5]}],
     "enemieRoomSpawner": {"enemySpawnDatas": [{"enemieType": "Enemie_L1_Orange_Small", "maxCount": 2,
                                                "respawnDelay": 600}],
       "startSpawnBeginDelay": 0, "startSpawnDelay": 0, "reqPlayerRoomChecker": false,
       "enemieSpawners": [{"position": [4, 0, -6], "from": [4, 1, -7.5], "spawnTime": 0.1},
                          {"position": [-4, 0, 5], "from": [-4, 1, 6.5], "spawnTime": 0.1}]},
     "lootSpawners": [{"lootType": "Coin_1", "position": [-6, 0.3, -1], "amount": 4}]}
  ]
})";

// The bot plays the range headless on a fixed clock.
class AutoplayCombatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        std::filesystem::create_directories(folder_.path() / "worlds");
        std::ofstream(folder_.path() / "game.json") << kGame;
        std::ofstream(folder_.path() / "worlds" / "range.json") << kRange;
        LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        options.savePath = ":memory:";
        options.content = ContentLoader::Load(ContentSource::Folder(folder_.path())).content;
        // A fatal failure in SetUp skips the test body but still runs TearDown, which then resets
        // an empty optional, and that does nothing.
        ASSERT_TRUE(options.content);
        session_.emplace(options);
    }
    void TearDown() override {
        session_.reset();
        Input::Reset();
    }

    // Enemies that have landed and still stand.
    int StandingEnemies() {
        int standing = 0;
        // The condition groups as (spawned and not dead) ? 1 : 0. Zero therefore means either that
        // all are down or that none has landed yet, so a caller has to see them land first.
        for (Enemie* enemie : session_->scene().Find("EnemiesPool")->GetComponentsInChildren<Enemie>())
            standing += enemie->isSpawned() && !enemie->isDead ? 1 : 0;
        return standing;
    }

    // True for exactly the 4 coins that the world's one loot spawner lays. A bag with no entry for
    // coins gives false before the amount is read.
    bool HoldsCoins() {
        const auto* bag = session_->scene().Find("PlayerLootContainer")->GetComponent<LootContainer>();
        const auto entry = bag->GetContainerLootData(LootData::LootType::Coin_1);
        return entry && entry->amount == 4;
    }

    // Runs until `done` holds; false when `seconds` pass first.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        // The condition is asked after each frame, never before the first, so one frame runs even
        // when it already holds. With a limit of 0 no frame runs and the answer is false.
        for (double time = 0.0; time < seconds; time += kStep) {
            session_->BeginFrame(kStep);
            session_->EndFrame();
            if (done())
                return true;
        }
        return false;
    }

    // Declared before the session so that it is destroyed after it: the content folder outlives
    // the game loaded from it.
    TempDir folder_;
    std::optional<GameSession> session_;
};

TEST_F(AutoplayCombatTest, WalksToEnemiesInSightShootsThemDownThenFetchesTheLoot) {
    // Both must be seen landed first; otherwise the wait for zero standing enemies below could end
    // on its first frame, before a shot.
    ASSERT_TRUE(RunUntil([this] { return StandingEnemies() == 2; }, 2.0));
    ASSERT_FALSE(HoldsCoins());
    bool fetchedWhileStanding = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sticky, and updated before the end is tested, so one offending frame is enough to
            // fail the test. Coins that arrive in the very frame the last enemy falls don't count,
            // as the number standing is then 0.
            fetchedWhileStanding = fetchedWhileStanding || (HoldsCoins() && StandingEnemies() > 0);
            return StandingEnemies() == 0;
        },
        40.0))
        << "enemies left: " << StandingEnemies();
    EXPECT_FALSE(fetchedWhileStanding) << "enemies in sight come before loot";
    EXPECT_EQ(session_->autoplayReport()->kills(), 2);
    EXPECT_EQ(session_->autoplayReport()->kindsMet(),
              std::set<EnemieData::EnemieType>{EnemieData::EnemieType::Enemie_L1_Orange_Small});
    EXPECT_TRUE(RunUntil([&] { return HoldsCoins(); }, 30.0));
    const BulletsPool& pool = *BulletsPool::instance;
    // Without this the next check would pass as 0 <= 0 if no bullet had been fired.
    EXPECT_GT(pool.madeCount(), 0);
    // A pool that reuses idle bullets makes no more than were ever out at once: with a peak of 2,
    // a third bullet made means one was lying unused. The cast keeps the comparison between
    // unsigned values.
    EXPECT_LE(static_cast<size_t>(pool.madeCount()), pool.bulletsPoolDatas.peakInUse())
        << "no bullet was made while one lay idle";
}

}  // namespace
