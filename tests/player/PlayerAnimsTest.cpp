/*
 * Checks how the character's animation follows its walking, its aiming and the weapon in hand. The
 * tests steer PlayerController by keyboard directions and by replaced combat links, advance
 * frames, and read back the floats, layer weights and rig weights that PlayerAnimsController has
 * set. Many of these values move towards a target over time, so the number of frames run before a
 * check is part of what is being tested.
 */
#include <gtest/gtest.h>

#include "components/CharacterStateMachine.h"
#include "platform/animation/AimRig.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/objects/Scene.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "player/PlayerSceneFixture.h"

namespace {

using Anims = CharacterStateMachine;

constexpr glm::vec2 kScreenCentre{270.0f, 480.0f};

// Stands in for the shooter: reports an aiming progress to the animation every frame.
class AimingReporter : public Component {
  public:
    float aimingProgress = 0.0f;
    void Update() override { PlayerAnimsController::instance->SetAimingTime(aimingProgress); }
};

// The player's part of the game scene, steered by the keys; the weapon in hand and the aiming rate are
// set through the combat links.
class PlayerAnimsTest : public PlayerSceneFixture {
  protected:
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        player = PlayerController::instance;
        animation = PlayerAnimsController::instance;
        anims = animation->anims;
        // The figures below rest on this speed: walking at full speed gives a walk time of 2 x 6 =
        // 12.
        player->walkSpeed = 6.0f;
        // The link reads the field on each call, so a test can switch weapons in the middle of a
        // run by assigning weaponType.
        player->combatLinks.currWeaponType = [this] { return weaponType; };
        // A rate per second: at 2, a weight needs 30 frames of 1/60 s to go from 0 to 1.
        player->combatLinks.aimingTime = [] { return 2.0f; };
    }

    // Makes the body face the target and not the way it walks, which lets the direction floats
    // differ from plain forward. The link looks target up when it is called, so target has to be
    // set before the next frame runs.
    void FaceTarget(glm::vec3 position) {
        target = scene->CreateObject("Target");
        target->transform.SetPosition(position);
        player->combatLinks.shootTarget = [this] { return &target->transform; };
    }
    AimingReporter* StartAiming(float progress) {
        auto* reporter = scene->CreateObject("Shooter")->AddComponent<AimingReporter>();
        reporter->aimingProgress = progress;
        return reporter;
    }

    float WalkTime() const { return anims->GetFloat(Anims::kWalkTime); }
    float SideDir() const { return anims->GetFloat(Anims::kSideDir); }
    float ForwardDir() const { return anims->GetFloat(Anims::kForwardDir); }

    PlayerController* player = nullptr;
    PlayerAnimsController* animation = nullptr;
    Animator* anims = nullptr;
    GameObject* target = nullptr;
    int32_t weaponType = 0;
};

TEST_F(PlayerAnimsTest, StandingStillBringsEveryLocomotionValueToZero) {
    Input::SetKeyboardDirection({1, 0});
    RunFrames(30);
    // Without this the checks for zero below would also pass for a character that never moved.
    ASSERT_GT(WalkTime(), 1.0f);
    Input::SetKeyboardDirection({0, 0});
    RunFrames(120);
    EXPECT_NEAR(WalkTime(), 0.0f, 1e-3f);
    EXPECT_NEAR(SideDir(), 0.0f, 1e-3f);
    EXPECT_NEAR(ForwardDir(), 0.0f, 1e-3f);
}

TEST_F(PlayerAnimsTest, WalkingWhereTheBodyFacesGoesForwardAtTwiceTheSpeed) {
    Input::SetKeyboardDirection({0, 1});  // the body starts facing +z, the way "up" walks
    RunFrames(60);
    EXPECT_NEAR(ForwardDir(), 1.0f, 1e-3f);
    EXPECT_NEAR(SideDir(), 0.0f, 1e-3f);
    EXPECT_NEAR(WalkTime(), 12.0f, 0.05f);
    // The controller's own field has to agree with the value the animator holds.
    EXPECT_FLOAT_EQ(animation->wTime, WalkTime());
}

TEST_F(PlayerAnimsTest, WalkingAwayFromAFacedTargetGoesBackwards) {
    // The target lies behind the starting direction, so the body has to turn half round while it
    // walks towards +z; the 90 frames include that turn.
    FaceTarget({0, 0, -20});
    Input::SetKeyboardDirection({0, 1});
    RunFrames(90);
    EXPECT_NEAR(ForwardDir(), -1.0f, 1e-2f);
    EXPECT_NEAR(SideDir(), 0.0f, 1e-2f);
}

TEST_F(PlayerAnimsTest, WalkingAcrossAFacedTargetStrafes) {
    FaceTarget({0, 0, 2000});  // far enough that walking past it barely turns the body
    Input::SetKeyboardDirection({1, 0});
    RunFrames(60);
    // In one second the character walks at most 6 units across a distance of 2000, which turns the
    // body by about 0.003 radians, well inside the tolerance.
    EXPECT_NEAR(SideDir(), 1.0f, 1e-2f);
    EXPECT_NEAR(ForwardDir(), 0.0f, 1e-2f);
}

TEST_F(PlayerAnimsTest, WalkTimeFollowsTheCoastAfterRelease) {
    player->walkStopSpeed = 6.0f;  // a one-second coast
    Input::SetKeyboardDirection({0, 1});
    RunFrames(60);
    Input::SetKeyboardDirection({0, 0});
    RunFrames(30);  // coasting at half speed: the target is speed / walkSpeed = 0.5, not 2 x speed = 6
    // The bounds admit a value that is still settling from 12 towards 0.5, but reject the 6 that
    // the formula for walking would give.
    EXPECT_GT(WalkTime(), 0.4f);
    EXPECT_LT(WalkTime(), 1.0f);
    // Half a second finishes the coast and the remaining second lets the value settle.
    RunFrames(90);
    EXPECT_NEAR(WalkTime(), 0.0f, 1e-3f);
}

TEST_F(PlayerAnimsTest, OneHandedWeaponAimsWithTheGunLayerAndRig) {
    // weaponType is still 0 here, which selects the one-handed layers.
    StartAiming(0.7f);
    RunFrames(1);
    // The reported progress is applied as it stands: a blend at 2 per second would have reached
    // only about 0.03 after one frame.
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kGunAimLayer), 0.7f);
    EXPECT_FLOAT_EQ(animation->gunAimingRig->weight, 0.7f);
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kRiffleAimLayer), 0.0f);
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kRiffleHoldLayer), 0.0f);
    EXPECT_FLOAT_EQ(animation->riffleAimingRig->weight, 0.0f);
}

TEST_F(PlayerAnimsTest, SwitchingToATwoHandedWeaponWhileAimedBlendsAtTheAimingRate) {
    StartAiming(1.0f);
    // Brings the gun layer and its rig to full weight, so the switch below starts from 1.
    RunFrames(5);
    weaponType = 2;
    RunFrames(15);  // a quarter second at 2 per second
    // The old weapon's weights fall while the new hold weights rise, both by 2 x 0.25 = 0.5, so
    // the two meet half-way.
    EXPECT_NEAR(anims->GetLayerWeight(Anims::kGunAimLayer), 0.5f, 1e-4f);
    EXPECT_NEAR(animation->gunAimingRig->weight, 0.5f, 1e-4f);
    EXPECT_NEAR(anims->GetLayerWeight(Anims::kRiffleHoldLayer), 0.5f, 1e-4f);
    EXPECT_NEAR(animation->riffleHoldRig->weight, 0.5f, 1e-4f);
    // The aim and fire weights take the reported progress of 1 directly and do not wait for the
    // blend.
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kRiffleAimLayer), 1.0f);
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kRiffleFireLayer), 1.0f);
    EXPECT_FLOAT_EQ(animation->riffleAimingRig->weight, 1.0f);
    // That makes 31 frames since the switch, one more than the 30 a full blend takes, so rounding
    // cannot leave the weights just short of their ends.
    RunFrames(16);
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kGunAimLayer), 0.0f);
    EXPECT_FLOAT_EQ(anims->GetLayerWeight(Anims::kRiffleHoldLayer), 1.0f);
}

TEST_F(PlayerAnimsTest, ShotsCrossFadeIntoTheirStatesAndFallBackToAiming) {
    animation->PlayGunShoot();
    // The state being faded in counts as the current one from the moment the fade starts.
    EXPECT_EQ(anims->GetCurrentStateInfo(Anims::kGunAimLayer).name, Anims::kGunShootState);
    // Four frames are about 0.067 s, just past the end of the fade.
    RunFrames(4);
    EXPECT_FALSE(anims->IsInTransition(Anims::kGunAimLayer)) << "a 0.05 s fade";
    // By 17 frames, about 0.28 s, the shot has played out and the layer has gone back to aiming
    // without another call.
    RunFrames(13);
    EXPECT_EQ(anims->GetCurrentStateInfo(Anims::kGunAimLayer).name, "Aim");

    animation->PlayRiffleShoot();
    EXPECT_EQ(anims->GetCurrentStateInfo(Anims::kRiffleFireLayer).name, Anims::kRiffleShootState);
    animation->CrossFadeAnim(Anims::kFallingState, 0.5f, Anims::kFallLayer);
    // A quarter second is half of the 0.5 s fade, hence a progress of 0.5.
    RunFrames(15);
    EXPECT_NEAR(anims->GetBlendProgress(Anims::kFallLayer), 0.5f, 1e-4f);
}

}  // namespace
