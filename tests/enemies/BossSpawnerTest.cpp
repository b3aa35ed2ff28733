/*
 * Checks that a boss's death is saved under its key and survives a restart, and that other stored
 * values leave it alive. ArrivedBoss moves the character into the room and waits for the boss; its
 * null result serves both as a failure and as proof of absence.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemySceneFixture.h"

namespace {

class BossSpawning : public EnemySceneFixture {
  protected:
    // The character walks into room 2, where the boss comes once it is inside.
    Enemie* ArrivedBoss() {
        PutPlayer({0.0f, 0.0f, 9.0f});
        const auto boss = [this]() -> Enemie* {
            for (Enemie* enemie : LiveEnemies()) {
                if (enemie->enemieData.enemieType == EnemieData::EnemieType::Enemie_L1_Yellow_Boss)
                    return enemie;
            }
            return nullptr;
        };
        // The boss is looked up again on each step, because it is not among the live enemies until
        // it comes.
        return RunUntil([&] { return boss() && boss()->isSpawned(); }, 4.0) ? boss() : nullptr;
    }
};

TEST_F(BossSpawning, AKilledBossIsSavedAndNeverComesBackAfterARestart) {
    BuildGame({.boss = true});
    Enemie* boss = ArrivedBoss();
    ASSERT_TRUE(boss);
    EXPECT_EQ(PreferenceStore::GetInt(kBossKey, 0), 0);
    Kill(*boss);
    EXPECT_EQ(PreferenceStore::GetInt(kBossKey, 0), 1);

    Restart();
    EXPECT_TRUE(RoomBoss()->isKilled);
    // Waits out the full 4 s, since absence cannot be proved sooner.
    EXPECT_FALSE(ArrivedBoss());
}

// Only the integer 1 records a kill: anything else, a damaged value included, leaves the boss alive.
class BossSavedValue : public BossSpawning, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossSavedValue, LeavesTheBossAliveToCome) {
    const std::string value = GetParam();
    // This value is stored as an integer, unlike the damaged ones, which are stored as text.
    if (value == "7")
        PreferenceStore::SetInt(kBossKey, 7);
    else if (!value.empty())
        PreferenceStore::SetString(kBossKey, value);
    BuildGame({.boss = true});
    EXPECT_FALSE(RoomBoss()->isKilled);
    EXPECT_TRUE(ArrivedBoss());
}

INSTANTIATE_TEST_SUITE_P(Values, BossSavedValue, ::testing::Values("", "7", "1x", "killed"));

}  // namespace
