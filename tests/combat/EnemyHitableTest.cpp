/*
 * Checks what a hit on a target sets off: the impact sound, the events, the damage to its health
 * and the timed hit reaction. Tests build a target of 100 health with a chosen hit time, call
 * GetHit() directly, and compare the fixture's event list, the audio log and the health
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/HitTargetFixture.h"
#include "platform/audio/AudioPlayLog.h"

namespace {

class EnemyHitableTest : public HitTargetFixture {
  protected:
    // Counts over the whole log of the scene, so the result is the total since the scene began,
    // not since the last hit.
    size_t impactSounds() const {
        const auto& played = scene->service<AudioPlayLog>().entries();
        return static_cast<size_t>(std::count_if(played.begin(), played.end(),
                                                 [](const auto& entry) { return entry.clip == "impact"; }));
    }

    static HitTargetSettings WithHitTime(float hitTime) {
        HitTargetSettings settings = Settings(100);
        settings.hitTime = hitTime;
        return settings;
    }
};

TEST_F(EnemyHitableTest, EveryHitPlaysTheImpactSoundRaisesOnGetHitAndPassesTheDamageOn) {
    HitTarget target = BuildTarget(WithHitTime(0.0f));
    std::vector<int32_t> passedOn;
    target.hitable->onGetHitBoundEvent.AddListener([&](int32_t damage) { passedOn.push_back(damage); });
    target.hitable->GetHit(12);
    target.hitable->GetHit(7);
    EXPECT_EQ(passedOn, (std::vector<int32_t>{12, 7}));
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(impactSounds(), 2u);
    // 100 - 12 - 7: both hits reach the health in full.
    EXPECT_FLOAT_EQ(target.health->currHealth, 81.0f);
    EXPECT_FALSE(target.hitable->onHit) << "no hit reaction without a hit time (a turret)";
}

TEST_F(EnemyHitableTest, AHitReactionLastsHitTimeAndAHitDuringItStartsItAgain) {
    HitTarget target = BuildTarget(WithHitTime(0.5f));
    target.hitable->GetHit(1);
    EXPECT_TRUE(target.hitable->onHit);
    EXPECT_FLOAT_EQ(target.hitable->hitCD, 0.5f);
    RunSeconds(0.3);
    target.hitable->GetHit(1);
    // The pauses tell a restarted timer from one that runs on: 0.7 s is past the end of the first
    // reaction, while 0.4 s is still within the second. The last 0.15 s brings that to 0.55 s,
    // past the 0.5.
    RunSeconds(0.4);
    EXPECT_TRUE(target.hitable->onHit) << "0.7 s after the first hit, 0.4 s after the second";
    RunSeconds(0.15);
    EXPECT_FALSE(target.hitable->onHit);
}

TEST_F(EnemyHitableTest, AHitOnADeadTargetDoesNothing) {
    HitTarget target = BuildTarget(WithHitTime(0.5f));
    std::vector<int32_t> passedOn;
    target.hitable->onGetHitBoundEvent.AddListener([&](int32_t damage) { passedOn.push_back(damage); });
    target.hitable->GetHit(100);
    // Longer than the 0.5 s reaction to the killing hit, so a reaction seen after the next hit
    // could come only from that hit.
    RunSeconds(1.0);
    ASSERT_TRUE(target.health->isDead);
    target.hitable->GetHit(20);
    // The lists still hold what the killing hit left: one hit and one death, with no entry for the
    // 20.
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "die Target0"}));
    EXPECT_EQ(passedOn, std::vector<int32_t>{100});
    EXPECT_EQ(impactSounds(), 1u);
    EXPECT_FALSE(target.hitable->onHit);
    EXPECT_FLOAT_EQ(target.health->currHealth, 0.0f);
}

}  // namespace
