/*
 * Drives the on-screen joystick through simulated touches and keys, and follows the input through
 * to the velocity and facing of the player's body. A press shows the joystick, a move sets its
 * direction and strength, and PlayerController turns these into walking; a release makes the
 * character coast to a stop. Each helper runs the frames its input needs, so tests can check
 * results right after calling it. Expected speeds assume 60 frames per second.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/FollowCamera.h"
#include "player/PlayerController.h"
#include "player/PlayerSceneFixture.h"
#include "player/VJHandler.h"

namespace {

// The screen is 540 x 960 pixels (the interface's reference size); the joystick is 200 across and its
// knob 84, so the knob travels up to 58 from the centre.
constexpr glm::vec2 kScreenCentre{270.0f, 480.0f};
// Half the background less half the knob: 100 - 42 = 58, which keeps the knob's edge inside the
// background.
constexpr float kMaxRadius = 58.0f;

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectVecNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The player's part of the game scene, walking at 6 and stopping at 12 per second after release.
class JoystickTest : public PlayerSceneFixture {
  protected:
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        player = PlayerController::instance;
        joystick = VJHandler::instance;
        // Both pointers come from scene singletons, so a missing one ends SetUp here instead of
        // crashing at the first use.
        ASSERT_NE(player, nullptr);
        ASSERT_NE(joystick, nullptr);
        player->walkSpeed = 6.0f;
        player->walkStopSpeed = 12.0f;
    }

    // A finger goes down and stays for the frame that shows the joystick and the first frame it reads.
    void Press(glm::vec2 position) {
        Input::PointerDown(position);
        RunFrames(2);
    }
    void MoveTo(glm::vec2 position) {
        Input::PointerMove(position);
        RunFrames(1);
    }
    void Release() {
        // Lifting at the pointer's current position keeps the release from also counting as a
        // move.
        Input::PointerUp(Input::pointerPosition());
        RunFrames(1);
    }

    bool joystickShown() const { return joystick->gameObject->activeSelf(); }
    // Measured in screen pixels, whereas the knob's anchored position below is relative to the
    // joystick's centre.
    glm::vec2 joystickCentre() const { return joystick->myRectTransform->position(); }
    glm::vec2 knobOffset() const { return joystick->joystick->GetComponent<UIRect>()->anchoredPosition; }
    glm::vec3 velocity() const { return player->rBody->velocity(); }
    // Leaves out the vertical part, which belongs to gravity rather than to walking.
    glm::vec3 groundVelocity() const { return {velocity().x, 0.0f, velocity().z}; }

    PlayerController* player = nullptr;
    VJHandler* joystick = nullptr;
};

TEST_F(JoystickTest, HiddenUntilAFingerGoesDown) {
    EXPECT_FALSE(joystickShown());
    EXPECT_FALSE(joystick->isInput);
    EXPECT_TRUE(joystick->started);
    EXPECT_FLOAT_EQ(joystick->maxRadius, kMaxRadius);
    Press({200, 300});
    EXPECT_TRUE(joystickShown());
    EXPECT_TRUE(joystick->isInput);
    EXPECT_TRUE(player->isInput);
    ExpectVecNear(joystickCentre(), {200, 300});
}

TEST_F(JoystickTest, PressNearTheEdgeKeepsTheBackgroundInsideAndMeasuresFromItsCentre) {
    Press({10, 950});  // bottom-left corner
    // The background reaches 100 pixels from its centre, so x is raised from 10 to 100 and y
    // lowered from 950 to 960 - 100 = 860.
    ExpectVecNear(joystickCentre(), {100, 860});
    // The same point relative to the screen centre: 100 - 270 = -170 and 860 - 480 = 380.
    EXPECT_EQ(joystick->myRectTransform->anchoredPosition, glm::vec2(-170, 380));
    // The finger sits 90 left of and 90 below the clamped centre.
    ExpectVecNear(joystick->InputDirection, glm::normalize(glm::vec3(-1, 0, -1)));
    // The diagonal offset is longer than the radius, so the knob stops about 41 pixels away on
    // each axis. Screen y grows downwards while world z grows upwards on the screen, hence the
    // opposite signs of the two expectations.
    ExpectVecNear(knobOffset(), glm::vec2(-1, 1) * (kMaxRadius / std::sqrt(2.0f)));
}

TEST_F(JoystickTest, FingerHeldAtTheCentreGivesNoInputAndTheCharacterStands) {
    Press(kScreenCentre);
    RunFrames(5);
    EXPECT_EQ(joystick->InputDirection, glm::vec3(0.0f));
    EXPECT_EQ(joystick->InputDistance, glm::vec3(0.0f));
    EXPECT_EQ(knobOffset(), glm::vec2(0.0f));
    // Holding a finger down counts as walking even without a direction. The walk speed is at its
    // full 6, but a strength of zero keeps the body still.
    EXPECT_TRUE(player->isWalking);
    EXPECT_FLOAT_EQ(player->wSpeed, 6.0f);
    EXPECT_EQ(groundVelocity(), glm::vec3(0.0f));
}

// One finger position and what it must produce. The strength is the response curve's value at the
// knob's travel divided by its maximum, so 29 of 58 reads the curve at 0.5.
struct KnobCase {
    const char* name;
    glm::vec2 fingerOffset;  // screen pixels from the joystick's centre, y down
    glm::vec3 direction;
    glm::vec2 knob;
    float strength;
};

// Takes the scene and helpers from the fixture and the parameter from GoogleTest's interface
// class, since the fixture itself is not parameterized.
class JoystickKnobTest : public JoystickTest, public ::testing::WithParamInterface<KnobCase> {};

// Response curve with exact values at its keys: 0 at rest, 0.2 at half travel, 0.9 at full travel.
AnimationCurve ResponseCurve() {
    // The cases with a direction read the curve exactly at a key, so the tangents between keys do
    // not affect the expected values.
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.2f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.0f, 0.0f}});
}

TEST_P(JoystickKnobTest, OffsetBecomesDirectionKnobTravelAndCurvedStrength) {
    const KnobCase& c = GetParam();
    joystick->animationCurve = ResponseCurve();
    Press(kScreenCentre);
    MoveTo(kScreenCentre + c.fingerOffset);
    ExpectVecNear(joystick->InputDirection, c.direction);
    ExpectVecNear(knobOffset(), c.knob);
    ExpectVecNear(joystick->InputDistance, c.direction * c.strength);
    EXPECT_EQ(joystick->mousePos, kScreenCentre + c.fingerOffset);
}

// The dead-zone offset is only 0.0005 long; normalizing it would give a full direction of (0.8, 0,
// -0.6) instead of zero. The far offset (-300, 400) has length 500, so its direction is (-0.6, 0,
// -0.8) and the knob stops at (-34.8, 46.4).
INSTANTIATE_TEST_SUITE_P(
    Joystick, JoystickKnobTest,
    ::testing::Values(
        KnobCase{"Centre", {0, 0}, {0, 0, 0}, {0, 0}, 0.0f},
        KnobCase{"InsideDeadZone", {0.0004f, 0.0003f}, {0, 0, 0}, {0, 0}, 0.0f},
        KnobCase{"HalfTravelRight", {29, 0}, {1, 0, 0}, {29, 0}, 0.2f},
        KnobCase{"HalfTravelUp", {0, -29}, {0, 0, 1}, {0, -29}, 0.2f},
        KnobCase{"FarRightStopsAtTheRadius", {300, 0}, {1, 0, 0}, {kMaxRadius, 0}, 0.9f},
        KnobCase{
            "FarDownLeft", {-300, 400}, {-0.6f, 0, -0.8f}, {-0.6f * kMaxRadius, 0.8f * kMaxRadius}, 0.9f}),
    [](const auto& info) { return info.param.name; });

TEST_F(JoystickTest, HeldJoystickDrivesTheBodyAtWalkSpeedTimesStrength) {
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(29, 0));  // half travel on the default straight-line curve
    // Half travel gives strength 0.5, and 0.5 * 6 = 3.
    ExpectVecNear(groundVelocity(), {3, 0, 0});
    MoveTo(kScreenCentre + glm::vec2(0, -200));
    ExpectVecNear(groundVelocity(), {0, 0, 6});
    ExpectVecNear(player->walkDir, {0, 0, 1});
}

TEST_F(JoystickTest, ReleaseCoastsInTheLastDirectionAndStopsAfterHalfASecond) {
    // Stopping at twice the walk speed per second takes half a second, or 30 frames, whatever the
    // walk speed is.
    player->walkStopSpeed = 2.0f * player->walkSpeed;
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(200, 0));
    ASSERT_NEAR(velocity().x, 6.0f, 1e-4f);
    Release();
    EXPECT_FALSE(joystickShown());
    EXPECT_EQ(joystick->InputDistance, glm::vec3(0.0f));
    EXPECT_FALSE(player->isWalking);
    // Each frame takes off 12 / 60 = 0.2, and the release has already run one frame: 6 - 0.2 =
    // 5.8.
    EXPECT_NEAR(velocity().x, 5.8f, 1e-4f);
    RunFrames(14);
    // Fifteen frames after release the speed is 6 - 15 * 0.2 = 3, half of the start.
    EXPECT_NEAR(velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(velocity().z, 0.0f, 1e-6f);
    RunFrames(14);
    // After 29 frames about 0.2 is left, so the character must still be moving.
    EXPECT_GT(velocity().x, 0.0f);
    RunFrames(1);  // half a second after release, give or take the rounding of the frame time
    EXPECT_NEAR(player->wSpeed, 0.0f, 1e-5f);
    // The extra frame absorbs any rounding remainder, after which the velocity can be compared
    // with exact zero.
    RunFrames(1);
    EXPECT_EQ(groundVelocity(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(player->wSpeed, 0.0f);
    ExpectVecNear(player->walkDir, {1, 0, 0});  // kept after release
}

TEST_F(JoystickTest, LosingControlWhileHeldHidesTheJoystickAndTheCharacterCoasts) {
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(200, 0));
    player->SetActiveControll(false);
    // The joystick hides within the call itself, before any frame has run.
    EXPECT_FALSE(joystickShown());
    EXPECT_FALSE(player->isInput);
    EXPECT_EQ(joystick->InputDirection, glm::vec3(0.0f));
    RunFrames(1);
    // Losing control slows the body by the same 0.2 per frame as lifting the finger.
    EXPECT_NEAR(velocity().x, 5.8f, 1e-4f);
    EXPECT_FALSE(player->isWalking);

    Release();
    Press(kScreenCentre);
    EXPECT_FALSE(joystickShown()) << "presses are ignored while control is off";
    EXPECT_FALSE(player->isInput);
    player->SetActiveControll(true);
    // The finger pressed while control was off is lifted first, so the following press is a new
    // one made with control on.
    Release();
    Press(kScreenCentre);
    EXPECT_TRUE(joystickShown());
}

TEST_F(JoystickTest, KeysSteerAtFullStrengthWithTheJoystickHidden) {
    Input::SetKeyboardDirection({1, 1});
    RunFrames(1);
    EXPECT_FALSE(joystickShown());
    EXPECT_TRUE(player->isWalking);
    // The diagonal is normalized, so two keys together give a speed of 6 and not 6 * √2, about
    // 8.49.
    ExpectVecNear(joystick->InputDistance, glm::normalize(glm::vec3(1, 0, 1)));
    EXPECT_NEAR(glm::length(groundVelocity()), 6.0f, 1e-4f);

    Input::SetKeyboardDirection({0, 0});
    RunFrames(1);
    EXPECT_FALSE(player->isWalking);
    EXPECT_EQ(joystick->InputDirection, glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(groundVelocity()), 5.8f, 1e-4f) << "coasts like a released finger";
}

TEST_F(JoystickTest, FingerTakesOverFromTheKeys) {
    Input::SetKeyboardDirection({-1, 0});
    RunFrames(1);
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(0, 200));
    EXPECT_TRUE(joystickShown());
    // Finger and keys are both active here, and the finger's downward direction wins over the
    // keys' left.
    ExpectVecNear(joystick->InputDirection, {0, 0, -1});
    Release();
    RunFrames(1);
    EXPECT_TRUE(player->isWalking) << "the keys, still held, steer again";
    ExpectVecNear(joystick->InputDirection, {-1, 0, 0});
}

TEST_F(JoystickTest, KeysAreIgnoredWhileControlIsOff) {
    player->SetActiveControll(false);
    Input::SetKeyboardDirection({1, 0});
    RunFrames(3);
    EXPECT_FALSE(player->isWalking);
    EXPECT_EQ(groundVelocity(), glm::vec3(0.0f));
}

TEST_F(JoystickTest, WalkingFollowsTheCameraHeading) {
    // Copies the current framing so that only the yaw and the change time differ from it.
    FollowCameraSettings sideways = FollowCamera::instance->followCameraSettings;
    sideways.angle.y = 90.0f;  // the camera looks along +x, so screen right is world -z
    sideways.changeTime = 0.0f;
    FollowCamera::instance->SetFollowCameraSettings(sideways);
    // Gives the camera time to take the new heading before the press, because the walking
    // direction is worked out from it.
    RunFrames(2);
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(200, 0));
    ExpectVecNear(groundVelocity(), {0, 0, -6}, 1e-3f);
}

TEST_F(JoystickTest, BodyTurnsTowardTheWalkAndKeepsItsFacingAfterRelease) {
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(200, 0));
    // The body turns over several frames, so a full second is allowed before its facing is
    // compared.
    RunFrames(60);
    ExpectVecNear(player->rotateTransform->forward(), {1, 0, 0}, 1e-3f);
    Release();
    // Covers the whole half-second coast, showing that the facing holds when there is no more
    // input to turn toward.
    RunFrames(30);
    ExpectVecNear(player->rotateTransform->forward(), {1, 0, 0}, 1e-3f);
}

TEST_F(JoystickTest, BodyFacesTheShootingTargetWhileWalkingAwayFromIt) {
    GameObject* enemy = scene->CreateObject("Enemy");
    enemy->transform.SetPosition({0, 0, -10});
    // With a target present the body faces it, while the velocity still follows the joystick, so
    // the character walks backwards here.
    player->combatLinks.shootTarget = [enemy] { return &enemy->transform; };
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(0, -200));  // walk toward +z, away from the enemy
    RunFrames(60);
    ExpectVecNear(player->rotateTransform->forward(), {0, 0, -1}, 1e-3f);
    ExpectVecNear(groundVelocity(), {0, 0, 6});
}

TEST_F(JoystickTest, WalkingKeepsTheVerticalVelocityThatGravityGives) {
    // Replaces the constraints with frozen rotation alone, which leaves the body free to fall.
    player->rBody->constraints = Rigidbody::Constraints::FreezeRotation;
    Input::SetKeyboardDirection({1, 0});
    RunFrames(10);
    // Ten frames of gravity give -9.81 * 10 / 60, about -1.64. Walking sets the horizontal
    // velocity each frame and must carry this part over; resetting it would keep the body from
    // picking up speed as it falls.
    EXPECT_NEAR(velocity().y, -9.81f * 10.0f / 60.0f, 0.05f);
    EXPECT_NEAR(velocity().x, 6.0f, 1e-4f);
}

TEST_F(JoystickTest, FeverMultipliesTheSpeed) {
    // The multiplier scales the walk speed at full strength: 6 * 1.5 = 9.
    player->combatLinks.speedMultiplier = [] { return 1.5f; };
    Press(kScreenCentre);
    MoveTo(kScreenCentre + glm::vec2(200, 0));
    ExpectVecNear(groundVelocity(), {9, 0, 0});
}

}  // namespace
