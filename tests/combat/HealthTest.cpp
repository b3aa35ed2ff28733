/*
 * Checks how health falls, ends in death, is reset and grows back, using targets that the shared
 * fixture builds with their bars. Damage goes either straight to the health object, which records
 * only deaths, or through the hitable, which records the hit as well. The regeneration tests keep
 * one target of 100 health and step time past the delay and the refill, with margins for frame
 * rounding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/HitTargetFixture.h"

namespace {

using HealthTest = HitTargetFixture;

// One row: a starting health, the hits applied in order, and the state expected after the last of
// them.
struct DamageCase {
    const char* name;
    int32_t healthAmount;
    std::vector<int32_t> hits;
    float expectedHealth;
    bool expectedDead;
};

TEST_F(HealthTest, DamageTakesHitPointsOffDownToZeroAndTheDeathListRunsOnceOnTheLethalHit) {
    const std::vector<DamageCase> cases = {
        {"a hit below the health", 100, {30}, 70.0f, false},
        {"hits adding up to the health", 100, {60, 40}, 0.0f, true},
        {"a hit of 30 on 20 left", 100, {80, 30}, 0.0f, true},
        {"hits after death", 50, {60, 10, 25}, 0.0f, true},
        {"a zero hit", 10, {0}, 10.0f, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds a target called Target0 again, so a death left over from an earlier row
        // would look like this one's.
        events.clear();
        HitTarget target = BuildTarget(Settings(c.healthAmount));
        for (int32_t damage : c.hits)
            target.health->OnGetDamage(damage);
        EXPECT_FLOAT_EQ(target.health->currHealth, c.expectedHealth);
        EXPECT_EQ(target.health->isDead, c.expectedDead);
        // Holds for the zero hit too: health stays at 10 of 10, yet taking damage at all clears
        // the flag.
        EXPECT_FALSE(target.health->isFullHP);
        const std::vector<std::string> deaths =
            c.expectedDead ? std::vector<std::string>{"die Target0"} : std::vector<std::string>{};
        // The whole list is compared, so a second death entry from the hits after death would
        // fail.
        EXPECT_EQ(events, deaths);
    }
}

TEST_F(HealthTest, TheDeathListRunsAfterTheHitNotificationWithTheBarAlreadyEmpty) {
    HitTarget target = BuildTarget(Settings(40));
    // Starts at -1, a fill no bar has, so a listener that did not run cannot pass for an empty
    // bar.
    float fillAtDeath = -1.0f;
    target.health->onDie.AddListener([&] { fillAtDeath = target.healthBar->currFill; });
    target.hitable->GetHit(15);
    target.hitable->GetHit(30);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit", "die Target0"}));
    EXPECT_FLOAT_EQ(fillAtDeath, 0.0f);
    EXPECT_FLOAT_EQ(target.health->currHealth, 0.0f);
}

TEST_F(HealthTest, ResetHealthBringsATargetBackFullAndAliveWithItsBarHidden) {
    HitTarget target = BuildTarget(Settings(40));
    target.health->OnGetDamage(50);
    // 70 differs from the 40 it was built with: the argument becomes the new maximum as well as
    // the current health.
    target.health->ResetHealth(70);
    EXPECT_FLOAT_EQ(target.health->totalHealth, 70.0f);
    EXPECT_FLOAT_EQ(target.health->currHealth, 70.0f);
    EXPECT_TRUE(target.health->isFullHP);
    EXPECT_FALSE(target.health->isDead);
    EXPECT_FALSE(target.healthBar->bodyObj->activeSelf());
    target.health->OnGetDamage(70);
    EXPECT_EQ(events, (std::vector<std::string>{"die Target0", "die Target0"}))
        << "a reset target dies again";
}

// Regeneration starts 1 s after the last hit and takes 2 s from empty to full.
class HealthRegenerationTest : public HitTargetFixture {
  protected:
    static constexpr float kDelay = 1.0f;
    static constexpr float kSpeed = 2.0f;

    void SetUp() override {
        HitTargetFixture::SetUp();
        target = BuildTarget(Settings(100, kDelay, kSpeed));
        RunFrames(1);
    }

    float health() const { return target.health->currHealth; }

    HitTarget target;
};

TEST_F(HealthRegenerationTest, StartsAfterTheQuietDelayAndRefillsAtTheSetPace) {
    target.health->OnGetDamage(50);
    RunSeconds(0.95);
    EXPECT_FLOAT_EQ(health(), 50.0f) << "still within the delay";
    RunSeconds(0.55);  // half a second of refilling at 50 per second
    // 50 left plus 0.5 s at 50 per second gives 75; the tolerance of 2 covers about two frames of
    // refill.
    EXPECT_NEAR(health(), 75.0f, 2.0f);
    EXPECT_FLOAT_EQ(target.healthBar->currFill, health() / 100.0f);
    EXPECT_FALSE(target.health->isFullHP);
}

TEST_F(HealthRegenerationTest, StopsExactlyAtFullAndLetsTheBarHide) {
    target.health->OnGetDamage(50);
    // The delay and 50 points of refill end at about 2 s, so this looks shortly after, while the
    // bar is still shrinking.
    RunSeconds(2.2);
    EXPECT_FLOAT_EQ(health(), 100.0f);
    EXPECT_TRUE(target.health->isFullHP);
    EXPECT_TRUE(target.healthBar->isHiding);
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(health(), 100.0f) << "never past the maximum";
    EXPECT_FALSE(target.healthBar->bodyObj->activeSelf());
}

TEST_F(HealthRegenerationTest, HitsMoreOftenThanTheDelayKeepItFromStarting) {
    // Gaps of 0.9 s stay under the 1 s delay, so all six hits add up: 100 - 60 = 40.
    for (int i = 0; i < 6; ++i) {
        target.health->OnGetDamage(10);
        RunSeconds(0.9);
    }
    EXPECT_FLOAT_EQ(health(), 40.0f);
    RunSeconds(0.4);
    EXPECT_GT(health(), 40.0f) << "refilling resumes a delay after the last hit";
}

TEST_F(HealthRegenerationTest, ADeadTargetNeverRefills) {
    target.health->OnGetDamage(100);
    RunSeconds(5.0);
    EXPECT_FLOAT_EQ(health(), 0.0f);
    EXPECT_TRUE(target.health->isDead);
}

TEST_F(HealthTest, WithNoDelayHealthNeverRefills) {
    // Zero and negative delays both switch regeneration off; at this pace 30 points would
    // otherwise return in 0.15 s.
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        HitTarget target = BuildTarget(Settings(100, delay, 0.5f));
        target.health->OnGetDamage(30);
        RunSeconds(5.0);
        EXPECT_FLOAT_EQ(target.health->currHealth, 70.0f);
    }
}

}  // namespace
