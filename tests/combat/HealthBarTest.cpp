/*
 * Damages a target, or sets its bar's fill directly, and checks what the bar then shows over
 * simulated time. SetUp builds two targets, of which the tests use the first; its health drives
 * the bar, and the bar passes two fills to its floating bar. One fill follows each change in the
 * same call, so it can be checked before any frame runs, while the trailing one and the hide
 * animation need frames to advance.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "combat/HitTargetFixture.h"

namespace {

// A bar whose trailing fill waits 0.4 s after a change and then takes 0.3 s to cover it.
class HealthBarTest : public HitTargetFixture {
  protected:
    static constexpr float kWait = 0.4f;
    static constexpr float kNormalize = 0.3f;

    void SetUp() override {
        HitTargetFixture::SetUp();
        // 100 health, a refill delay of 1 s and 1 s from empty to full, so a refill runs at 100
        // per second.
        targets = BuildTargets(Settings(100, 1.0f, 1.0f), 2);
        bar = targets[0].healthBar;
        bar->lastFillNormilizeWaitTime = kWait;
        bar->lastFillNormalizeTime = kNormalize;
        RunFrames(1);
    }

    float shownCurrent() const { return bar->floatingBar->fillAmount; }
    float shownTrailing() const { return bar->floatingBar->secondFillAmount; }

    std::vector<HitTarget> targets;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, StartsFullAndHiddenAndShowsEachChangeAtOnce) {
    EXPECT_FALSE(bar->bodyObj->activeSelf());
    targets[0].health->OnGetDamage(30);
    EXPECT_TRUE(bar->bodyObj->activeSelf());
    EXPECT_FLOAT_EQ(shownCurrent(), 0.7f);
    EXPECT_FLOAT_EQ(shownTrailing(), 1.0f);
    EXPECT_FLOAT_EQ(bar->lastFillDiff, 0.3f);
}

TEST_F(HealthBarTest, TheTrailingFillWaitsThenCoversTheDropInItsNormalizeTime) {
    targets[0].health->OnGetDamage(40);
    RunSeconds(kWait - 0.05);
    EXPECT_FLOAT_EQ(shownTrailing(), 1.0f);
    // 0.55 s after the hit, about 0.15 s into the 0.3 s catch-up, so the trailing fill is roughly
    // halfway from 1.0 to 0.6.
    RunSeconds(kNormalize * 0.5 + 0.05);
    EXPECT_GT(shownTrailing(), 0.6f);
    EXPECT_LT(shownTrailing(), 1.0f);
    RunSeconds(kNormalize * 0.5 + 2 * kStep);
    EXPECT_FLOAT_EQ(shownTrailing(), 0.6f);
    EXPECT_FLOAT_EQ(shownCurrent(), 0.6f);
}

TEST_F(HealthBarTest, ASecondHitRestartsTheWaitFromTheFillBeforeIt) {
    targets[0].health->OnGetDamage(20);
    RunSeconds(0.3);
    targets[0].health->OnGetDamage(30);
    EXPECT_FLOAT_EQ(shownTrailing(), 0.8f);
    // 0.65 s after the first hit but 0.35 s after the second: without a restarted wait the fill
    // would already be moving.
    RunSeconds(kWait - 0.05);
    EXPECT_FLOAT_EQ(shownTrailing(), 0.8f);
}

TEST_F(HealthBarTest, AfterARiseTheTrailingFillClosesUpToTheCurrentOneAndStaysThere) {
    bar->SetNewHealth(0.5f);
    bar->SetNewHealth(0.9f);
    EXPECT_FLOAT_EQ(shownTrailing(), 0.5f);
    RunSeconds(kWait + kNormalize * 0.5);
    EXPECT_GT(shownTrailing(), 0.5f);
    EXPECT_LT(shownTrailing(), 0.9f);
    RunSeconds(kNormalize * 0.5 + 1.0);
    EXPECT_FLOAT_EQ(shownTrailing(), 0.9f);
    EXPECT_FLOAT_EQ(bar->lastFill, 0.9f);
}

TEST_F(HealthBarTest, BackAtFullTheBarShrinksAwayAndAHitShowsItAgainAtFullSize) {
    bar->hideTime = 0.5f;
    targets[0].health->OnGetDamage(50);
    // 1 s of delay, then 50 points at 100 per second.
    RunSeconds(1.0 + 0.5 + 2 * kStep);  // refilled
    ASSERT_TRUE(targets[0].health->isFullHP);
    RunSeconds(0.25);
    const float halfway = bar->transform().localScale().x;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_TRUE(bar->bodyObj->activeSelf());

    targets[0].health->OnGetDamage(10);
    EXPECT_EQ(bar->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(bar->isHiding);
    // As long as a whole hide, yet short of the 1 s refill delay, so no new hide can start.
    RunSeconds(0.5);
    EXPECT_TRUE(bar->bodyObj->activeSelf()) << "the stopped hide animation hides nothing";
    EXPECT_EQ(bar->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(HealthBarTest, HideShrinksTheBarOverHideTimeThenHidesIt) {
    bar->hideTime = 0.5f;
    bar->SetNewHealth(0.5f);
    bar->Hide();
    RunSeconds(0.45);
    EXPECT_TRUE(bar->bodyObj->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(bar->bodyObj->activeSelf());
    EXPECT_NEAR(bar->transform().localScale().x, 0.0f, 1e-4f);
}

}  // namespace
