/*
 * Checks the fever cycle: kills fill a gauge, a gauge past its threshold starts fever in the next
 * frame, fever lasts its set time, and the gauge must then drain to empty before kills count
 * again. The tests report kills directly and advance frames of 1/60 s, in which the controller
 * makes its state changes. Settings are in percent while currPerc runs from 0 to 1, so a kill
 * worth 10 adds 0.1.
 */
#include "player/PlayerFeverController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/UIImage.h"
#include "support/SceneFixture.h"

namespace {

// A fever controller with its gauge image, its effects and an animator with the "Activate" trigger;
// 10 % per kill, no idle drain, 2 seconds of fever, and a drain of 100 % a second after it.
class PlayerFeverControllerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& scene) {
            GameObject* object = scene.CreateObject("PlayerFeverController");
            fever = object->AddComponent<PlayerFeverController>();
            fever->fillImage = scene.CreateObject("Fill", object)->AddComponent<UIImage>();
            fever->walkTrail = scene.CreateObject("Trail", object)->AddComponent<TrailRenderer>();
            fever->feverParticleSystem = scene.CreateObject("Sparks", object)->AddComponent<ParticleBurst>();
            fever->feverParticleSystem->emissionRate = 10.0f;
            fever->feverAnims = object->AddComponent<Animator>();
            fever->percFromMob = 10.0f;
            fever->degreesePercPerSec = 0.0f;
            fever->feverTime = 2.0f;
            fever->degreesePercPerSecAfterActive = 100.0f;
        });
        // Subscribed before the first frame runs, so the exact lists compared later would also
        // show an unwanted switch at start-up.
        fever->onFeverSwitched.Subscribe([this](bool on) { switches.push_back(on); });
        RunFrames(1);
    }

    void Kill(int times) {
        for (int kill = 0; kill < times; ++kill)
            fever->OnEnemieKilled();
    }

    PlayerFeverController* fever = nullptr;
    std::vector<bool> switches;
};

TEST_F(PlayerFeverControllerTest, StartsIdleWithAnEmptyGaugeAndNoTrail) {
    EXPECT_FALSE(fever->isActive);
    EXPECT_EQ(fever->fillImage->fillAmount, 0.0f);
    EXPECT_FALSE(fever->walkTrail->emitting);
}

TEST_F(PlayerFeverControllerTest, NineKillsAreNotEnoughAndTheTenthStartsFeverInTheNextFrame) {
    Kill(9);
    RunFrames(1);
    EXPECT_FLOAT_EQ(fever->currPerc, 0.9f);
    EXPECT_FALSE(fever->isActive);

    Kill(1);
    EXPECT_FALSE(fever->isActive) << "the check waits for the next frame";
    RunFrames(1);
    EXPECT_TRUE(fever->isActive);
    // Compared exactly: ten added tenths need not make 1 in floating point, so the gauge has to be
    // set or capped at 1.
    EXPECT_EQ(fever->currPerc, 1.0f);
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_TRUE(fever->walkTrail->emitting);
    EXPECT_TRUE(fever->feverParticleSystem->isEmitting());
    EXPECT_TRUE(fever->feverAnims->IsTriggerSet(PlayerFeverController::kActivateTrigger));
    EXPECT_EQ(fever->SpeedMultiplier(), fever->speedMul);
}

TEST_F(PlayerFeverControllerTest, AKillLiftingTheGaugeToTheThresholdStartsFeverDespiteTheDrain) {
    fever->degreesePercPerSec = 30.0f;
    // The kill lifts the gauge to 0.95, and one frame at 30 % a second drains 0.005. Fever has to
    // start although both fall in the same frame. As nine kills are too few, the threshold lies
    // above 0.9 and no higher than 0.95.
    fever->currPerc = 0.85f;
    fever->OnEnemieKilled();
    RunFrames(1);
    EXPECT_TRUE(fever->isActive);
}

TEST_F(PlayerFeverControllerTest, FeverEndsAfterItsTimeAndKillsCountOnlyOnceTheGaugeHasDrainedToEmpty) {
    Kill(10);
    RunFrames(1);
    Kill(3);
    // One of the two seconds of fever.
    RunFrames(60);
    EXPECT_TRUE(fever->isActive);
    EXPECT_EQ(fever->currPerc, 1.0f) << "the gauge stays put during fever, and kills do not raise it";

    // Now 121 frames have passed since fever started, one more than its 120, so the end has been
    // seen.
    RunFrames(61);
    EXPECT_FALSE(fever->isActive);
    EXPECT_TRUE(fever->isAfterActive);
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fever->walkTrail->emitting);
    EXPECT_FALSE(fever->feverParticleSystem->isEmitting());
    EXPECT_EQ(fever->SpeedMultiplier(), 1.0f);

    RunFrames(30);  // half-way down at 100 % a second
    Kill(5);
    // The tolerance is a little more than the 1/60 that one frame drains; five counted kills would
    // have added 0.5.
    EXPECT_NEAR(fever->currPerc, 0.5f, 0.02f) << "kills while the gauge drains after fever do not count";
    // Seventy frames of draining in all, where 60 empty a full gauge; the exact 0 below shows that
    // it stops there and does not go negative.
    RunFrames(40);
    EXPECT_FALSE(fever->isAfterActive);
    EXPECT_EQ(fever->currPerc, 0.0f);
    Kill(2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(fever->currPerc, 0.2f);
}

TEST_F(PlayerFeverControllerTest, TheGaugeImageCatchesUpAtOneAndAHalfAGaugeASecond) {
    Kill(2);
    // The image needs only 0.2 / 1.5 s, or 8 frames, to catch up; the rest shows that it stops at
    // the gauge's value.
    RunFrames(60);
    ASSERT_FLOAT_EQ(fever->fillImage->fillAmount, 0.2f);
    Kill(3);
    RunFrames(6);
    // Six frames at 1.5 a second add 0.15 to the 0.2 already shown, and six more reach the gauge's
    // 0.5.
    EXPECT_NEAR(fever->fillImage->fillAmount, 0.35f, 1e-4f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(fever->fillImage->fillAmount, 0.5f);
}

}  // namespace
