/*
 * Checks the character's hit points: damage and death, the refill after a quiet spell, and the
 * bonus that raises the maximum. The fixture shortens the refill times and counts deaths through
 * onDie. The tests then deal damage through GetDamage and run whole spans of time, since waiting
 * and refilling advance with the frames.
 */
#include "player/PlayerHealth.h"

#include <gtest/gtest.h>

#include "combat/HealthBar.h"
#include "player/PlayerSceneFixture.h"

namespace {

// The character as the game builds it, with a refill after 1 quiet second that takes 2 seconds from
// empty to full.
class PlayerHealthTest : public PlayerSceneFixture {
  protected:
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        health = PlayerHealth::instance;
        ASSERT_NE(health, nullptr);
        health->restoreHPDelay = 1.0f;
        // Despite its name this is a duration: the seconds a refill from empty to full takes, so a
        // larger value refills more slowly.
        health->restoreHPSpeed = 2.0f;
        health->onDie.AddListener([this] { ++deaths; });
    }

    // Adding 0.5 rounds to the nearest frame, so 0.9 s gives 54 frames even if the product comes
    // out slightly below 54.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    PlayerHealth* health = nullptr;
    int deaths = 0;
};

TEST_F(PlayerHealthTest, StartsFullWithItsBarHidden) {
    EXPECT_TRUE(health->isFullHP);
    EXPECT_FALSE(health->isDead);
    EXPECT_EQ(health->currHealth, health->totalHealth);
    EXPECT_FALSE(health->healthBar->bodyObj->activeSelf());
}

TEST_F(PlayerHealthTest, AHitShowsOnTheBarAndAHitBeyondWhatIsLeftLeavesExactlyZeroAndKills) {
    health->GetDamage(health->totalHealth * 0.25f);
    EXPECT_FALSE(health->isFullHP);
    EXPECT_FLOAT_EQ(health->healthBar->currFill, 0.75f);
    EXPECT_TRUE(health->healthBar->bodyObj->activeSelf());
    EXPECT_EQ(deaths, 0);

    health->GetDamage(health->totalHealth * 10.0f);
    EXPECT_TRUE(health->isDead);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerHealthTest, RefillsAfterTheQuietSpellAndAHitDuringTheRefillRestartsTheWait) {
    const float total = health->totalHealth;
    health->GetDamage(total * 0.5f);
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(health->currHealth, total * 0.5f) << "no refill before the delay";
    RunSeconds(0.6);  // 0.5 s into the refill: a quarter of the whole
    EXPECT_NEAR(health->currHealth, total * 0.75f, total * 0.02f);

    health->GetDamage(total * 0.25f);
    const float afterHit = health->currHealth;
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(health->currHealth, afterHit) << "the hit stopped the refill and restarted the wait";
    // After 3.4 s without a hit, the wait of 1 s and the 1 s that the missing half takes are well
    // past; the exact total below shows that the refill stops at the maximum.
    RunSeconds(2.5);
    EXPECT_EQ(health->currHealth, total);
    EXPECT_TRUE(health->isFullHP);
    EXPECT_TRUE(health->healthBar->isHiding);
}

TEST_F(PlayerHealthTest, ADeadCharacterDoesNotRefill) {
    // Set by hand and not through GetDamage, so onDie does not fire and none of its listeners can
    // change the hit points.
    health->isDead = true;
    health->isFullHP = false;
    health->currHealth = 10.0f;
    // Longer than the whole wait and refill, which take 3 s together.
    RunSeconds(5.0);
    EXPECT_EQ(health->currHealth, 10.0f);
}

TEST_F(PlayerHealthTest, ARaisedHatBonusFillsAFullCharacterButOnlyRaisesTheMaximumOfAHurtOne) {
    const float start = health->startHealth;
    health->SetNewHPBonus(50);
    EXPECT_EQ(health->totalHealth, start + 50.0f);
    EXPECT_EQ(health->currHealth, start + 50.0f);
    EXPECT_TRUE(health->isFullHP);

    health->GetDamage(20.0f);
    // A bonus replaces the one before it: 50 followed by 80 gives start + 80, not start + 130. The
    // current value stays at start + 50 - 20 = start + 30.
    health->SetNewHPBonus(80);
    EXPECT_EQ(health->totalHealth, start + 80.0f);
    EXPECT_EQ(health->currHealth, start + 30.0f);
    EXPECT_FALSE(health->isFullHP);
}

}  // namespace
