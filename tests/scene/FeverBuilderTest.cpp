/*
 * Checks that the fever takes its tuning from content and that it changes the character's walking
 * speed for as long as it lasts. The fixture builds a canvas, the player and then the fever in one
 * small scene, and the tests drive it through the controllers' static instances and the keyboard
 * input. Speed is read from the character's physics body, so the whole way from key to movement is
 * covered.
 */
#include "scene/FeverBuilder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "player/PlayerController.h"
#include "player/PlayerFeverController.h"
#include "scene/PlayerBuilder.h"
#include "support/HoldPlayer.h"
#include "support/StoreSceneFixture.h"

namespace {

// The character and the fever as the game builds them, with the fever tuned from content; the character
// is held at its height (there is no floor) and steered by keys.
class FeverBuilderTest : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        // The input state is static and outlives a test, so it is cleared here and again in
        // TearDown; otherwise a held direction would carry over into the next test.
        Input::Reset();
        const FeverContent tuning{.damageMul = 2.0f,
                                  .shotSpeedMul = 1.8f,
                                  .speedMul = 1.5f,
                                  .percFromMob = 25.0f,
                                  .feverTime = 3.0f,
                                  .degreesePercPerSecAfterActive = 20.0f};
        Build([tuning](Scene& scene) {
            GameObject* canvas = scene.CreateObject("Interface");
            canvas->AddComponent<Canvas>();
            // The player has to exist before the fever is built, because the fever's builder is
            // handed the object found by name.
            PlayerBuilder::Build(scene);
            FeverBuilder::Build(scene, *canvas, *scene.Find("Player"), tuning);
        });
        HoldPlayerAtItsHeight();
        RunFrames(1);
    }
    void TearDown() override {
        Input::Reset();
        StoreSceneFixture::TearDown();
    }

    // The vertical part is dropped, so only movement along the ground counts.
    static float GroundSpeed() {
        const glm::vec3 velocity = PlayerController::instance->rBody->velocity();
        return glm::length(glm::vec3(velocity.x, 0.0f, velocity.z));
    }
};

TEST_F(FeverBuilderTest, TakesTheTuningFromContentAndShowsAnEmptyGauge) {
    const PlayerFeverController* fever = PlayerFeverController::instance;
    ASSERT_NE(fever, nullptr);
    EXPECT_EQ(fever->damageMul, 2.0f);
    EXPECT_EQ(fever->shotSpeedMul, 1.8f);
    EXPECT_EQ(fever->percFromMob, 25.0f);
    EXPECT_EQ(fever->feverTime, 3.0f);
    EXPECT_EQ(fever->degreesePercPerSecAfterActive, 20.0f);
    ASSERT_NE(fever->fillImage, nullptr);
    EXPECT_EQ(fever->fillImage->fillAmount, 0.0f);
    EXPECT_TRUE(fever->fillImage->gameObject->activeInHierarchy());
}

TEST_F(FeverBuilderTest, TheCharacterWalksFasterOnlyWhileInFever) {
    const float walkSpeed = PlayerController::instance->walkSpeed;
    // The direction stays held to the end of the test, so any later change of speed comes from the
    // fever alone.
    Input::SetKeyboardDirection({1, 0});
    RunFrames(2);
    EXPECT_NEAR(GroundSpeed(), walkSpeed, 1e-3f);

    // Four kills at percFromMob 25 add up to 100, which starts the fever.
    for (int kill = 0; kill < 4; ++kill)
        PlayerFeverController::instance->OnEnemieKilled();
    RunFrames(2);
    ASSERT_TRUE(PlayerFeverController::instance->isActive);
    EXPECT_NEAR(GroundSpeed(), walkSpeed * 1.5f, 1e-3f);

    // With a feverTime of 3 s, the fever must have run out by the end of these frames.
    RunFrames(180);
    ASSERT_FALSE(PlayerFeverController::instance->isActive);
    EXPECT_NEAR(GroundSpeed(), walkSpeed, 1e-3f);
}

}  // namespace
