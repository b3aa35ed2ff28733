/*
 * Checks how FollowCamera blends between framings and passes the result to a virtual camera, which
 * the brain turns into the position of the main camera. Tests set a new framing, run a counted
 * number of frames at 60 per second and compare the values reached with hand-computed ones. Later
 * tests cover freezing the follower, handing the view to a focus camera and back, and a small menu
 * controller that has a scene of its own.
 */
#include "player/FollowCamera.h"

#include <gtest/gtest.h>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "player/CMMenuController.h"
#include "player/CameraFocuser.h"
#include "support/SceneFixture.h"

namespace {

// The straight line from (0, 0) to (1, 1) makes blend progress equal to elapsed time over
// changeTime, so expected values can be worked out by hand.
FollowCameraSettings Framing(glm::vec3 angle, float distance, glm::vec3 offset, float changeTime) {
    FollowCameraSettings settings;
    settings.angle = angle;
    settings.distance = distance;
    settings.targetTrackedObjectOffset = offset;
    settings.changeTime = changeTime;
    settings.changeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    return settings;
}

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A character, the main camera with its brain, the follow camera (start framing: 40° down, 10 away,
// aim 1 up) and a focus camera with a higher priority.
class FollowCameraTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& scene) {
            player = scene.CreateObject("Player");
            brain = scene.CreateObject("Main Camera")->AddComponent<CameraBrain>();
            // One second is 60 frames; the tests that wait for a camera switch or for the view to
            // catch up run slightly more than that.
            brain->defaultBlendTime = 1.0f;
            GameObject* rig = scene.CreateObject("FollowCamera");
            virtualCamera = rig->AddComponent<VirtualCamera>();
            virtualCamera->follow = player;
            virtualCamera->lookAt = player;
            follow = rig->AddComponent<FollowCamera>();
            follow->followCameraSettings = start;
            focusCamera = scene.CreateObject("FocusCamera");
            focusCamera->transform.SetPosition({50, 20, 0});
            // While this object is active, its higher priority wins the view from the follow
            // camera. The focuser hides it at the start, so the follow camera has the view first.
            focusCamera->AddComponent<VirtualCamera>()->priority = 20;
            focuser = scene.CreateObject("Focuser")->AddComponent<CameraFocuser>();
            focuser->focusVirtualCam = focusCamera;
        });
        RunFrames(1);
    }

    const FollowCameraSettings start = Framing({40, 0, 0}, 10, {0, 1, 0}, 1);
    GameObject* player = nullptr;
    GameObject* focusCamera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    FollowCamera* follow = nullptr;
    CameraFocuser* focuser = nullptr;
};

TEST_F(FollowCameraTest, StartsHoldingItsOwnFraming) {
    EXPECT_EQ(FollowCamera::instance, follow);
    // targetFollowOffset holds the framing's angles in degrees, not a position; the position
    // offset is derived from it and the distance.
    EXPECT_EQ(follow->targetFollowOffset, start.angle);
    EXPECT_FLOAT_EQ(follow->targetDist, 10.0f);
    EXPECT_EQ(follow->targetTrackedObjectOffset, start.targetTrackedObjectOffset);
    EXPECT_FALSE(follow->isInTransition);
    // A transition time of 1 means the blend is complete, so at rest it stays at 1 rather than 0.
    EXPECT_FLOAT_EQ(follow->transitionTime, 1.0f);
}

TEST_F(FollowCameraTest, FramingBecomesTheRigsOffsets) {
    // Rotating the backward axis by the angles and scaling by the distance gives the camera's
    // place. For 40° and 10 units that is about 6.43 up and 7.66 behind.
    const glm::vec3 backward = MathUtil::Euler(start.angle) * glm::vec3(0, 0, -1);
    ExpectVecNear(virtualCamera->followOffset, backward * 10.0f);
    EXPECT_EQ(virtualCamera->aimOffset, glm::vec3(0, 1, 0));
    EXPECT_GT(virtualCamera->followOffset.y, 0.0f) << "looking down from above";
    // The aim offset changes only where the camera looks, so it does not appear in the expected
    // position.
    ExpectVecNear(brain->transform().position(), player->transform.position() + backward * 10.0f);
}

TEST_F(FollowCameraTest, HalfwayThroughALinearBlendEveryValueIsHalfway) {
    const FollowCameraSettings room = Framing({60, 90, 0}, 20, {2, 3, 4}, 2);
    follow->SetFollowCameraSettings(room);
    RunFrames(59);  // with the step taken at once: 1 s of a 2 s blend
    EXPECT_TRUE(follow->isInTransition);
    EXPECT_NEAR(follow->transitionTime, 0.5f, 1e-4f);
    // Midpoints from the start framing: angles 40 to 60 give 50 and 0 to 90 give 45, distance 10
    // to 20 gives 15, and the offset (0, 1, 0) to (2, 3, 4) gives (1, 2, 2).
    ExpectVecNear(follow->targetFollowOffset, {50, 45, 0});
    EXPECT_NEAR(follow->targetDist, 15.0f, 1e-3f);
    ExpectVecNear(follow->targetTrackedObjectOffset, {1, 2, 2});
    RunFrames(62);  // the second half, a frame for the rounding of the frame time, and the last wait
    EXPECT_FALSE(follow->isInTransition);
    EXPECT_EQ(follow->targetFollowOffset, room.angle);
    EXPECT_FLOAT_EQ(follow->targetDist, 20.0f);
}

TEST_F(FollowCameraTest, RoomEnteredDuringABlendStartsFromTheValuesReached) {
    follow->SetFollowCameraSettings(Framing({80, 0, 0}, 30, {0, 1, 0}, 1));
    RunFrames(29);  // halfway: 60°, 20 away
    const FollowCameraSettings roomB = Framing({40, 0, 0}, 10, {0, 1, 0}, 4);
    follow->SetFollowCameraSettings(roomB);
    // The interrupted blend had reached 60° and 20 units, and these become the new starting point.
    // Starting from the old target of 80° and 30 units would make the view jump.
    ExpectVecNear(follow->lastFollowCameraSettings.angle, {60, 0, 0}, 0.05f);
    EXPECT_NEAR(follow->lastFollowCameraSettings.distance, 20.0f, 0.05f);
    RunFrames(119);  // half of B's 4 s
    // Halfway from 60 to 40 is 50, and from 20 to 10 is 15. The looser tolerance allows for
    // rounding in the frame time over both blends.
    ExpectVecNear(follow->targetFollowOffset, {50, 0, 0}, 0.05f);
    EXPECT_NEAR(follow->targetDist, 15.0f, 0.05f);
    EXPECT_TRUE(follow->isInTransition);
}

TEST_F(FollowCameraTest, AnglesBlendPerComponentNotTheShortWayRound) {
    // A change time of 0 puts the yaw at 350 at once, so the next blend has a known start.
    follow->SetFollowCameraSettings(Framing({40, 350, 0}, 10, {0, 1, 0}, 0));
    RunFrames(1);
    follow->SetFollowCameraSettings(Framing({40, 10, 0}, 10, {0, 1, 0}, 1));
    RunFrames(29);
    // Plain interpolation from 350 to 10 passes through 180 at the midpoint; the short way round
    // would pass through 0 instead.
    EXPECT_NEAR(follow->targetFollowOffset.y, 180.0f, 0.01f);
}

TEST_F(FollowCameraTest, ZeroChangeTimeFinishesInOneFrame) {
    const FollowCameraSettings room = Framing({70, 30, 0}, 12, {0, 2, 0}, 0);
    follow->SetFollowCameraSettings(room);
    // The values are already in place before any frame runs; the end of the transition is checked
    // one frame later.
    EXPECT_EQ(follow->targetFollowOffset, room.angle);
    RunFrames(1);
    EXPECT_FALSE(follow->isInTransition);
    EXPECT_FLOAT_EQ(follow->transitionTime, 1.0f);
    EXPECT_EQ(follow->currFollowCameraSettings.angle, room.angle);
}

TEST_F(FollowCameraTest, CurveShapesTheBlend) {
    FollowCameraSettings room = Framing({40, 0, 0}, 20, {0, 1, 0}, 1);
    // The curve returns 0.25 at any time, so the distance is 10 + (20 - 10) * 0.25 = 12.5 however
    // many frames have run.
    room.changeCurve = AnimationCurve::Constant(0, 1, 0.25f);
    follow->SetFollowCameraSettings(room);
    RunFrames(5);
    EXPECT_NEAR(follow->targetDist, 12.5f, 1e-4f);
}

TEST_F(FollowCameraTest, StoppedFollowerFreezesTheView) {
    follow->SetActiveFollower(false);
    // The flag takes the value passed to SetActiveFollower: false while the view is frozen, true
    // while it follows.
    EXPECT_FALSE(follow->stoped);
    const glm::vec3 held = brain->transform().position();
    player->transform.SetPosition({5, 0, 5});
    RunFrames(10);
    EXPECT_EQ(brain->transform().position(), held);
    follow->SetActiveFollower(true);
    EXPECT_TRUE(follow->stoped);
    // Leaves more than a second for the view to catch up. The framing has no yaw, so the camera's
    // x ends equal to the player's.
    RunFrames(70);
    EXPECT_NEAR(brain->transform().position().x, 5.0f, 1e-3f);
}

TEST_F(FollowCameraTest, FocuserHidesItsCameraAtStartAndSwitchesTheViewToIt) {
    EXPECT_FALSE(focusCamera->activeSelf());
    EXPECT_EQ(brain->activeCamera(), virtualCamera);
    focuser->BeginFocus();
    // The one-second blend takes 60 frames and one more settles it, so the position can be
    // compared with the focus camera's own.
    RunFrames(61);
    EXPECT_EQ(brain->activeCamera(), focusCamera->GetComponent<VirtualCamera>());
    ExpectVecNear(brain->transform().position(), {50, 20, 0});
    focuser->StopFocus();
    // One frame is enough here because only the active camera is checked, not the position, which
    // may still be blending.
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), virtualCamera);
}

TEST_F(FollowCameraTest, FocuserWithoutACameraDoesNothing) {
    // The focus camera was already hidden during SetUp, so with no camera assigned the follow
    // camera simply keeps the view.
    focuser->focusVirtualCam = nullptr;
    focuser->BeginFocus();
    RunFrames(1);
    EXPECT_EQ(brain->activeCamera(), virtualCamera);
}

TEST(CMMenuControllerTest, ShowsAndHidesItsMenu) {
    Scene scene([](Scene& built) {
        GameObject* menu = built.CreateObject("CMMenu");
        built.CreateObject("CMMenuController")->AddComponent<CMMenuController>()->cmMenu = menu;
    });
    // Building the scene must have set the instance; the assertion stops the test before the calls
    // below would use a null pointer.
    ASSERT_NE(CMMenuController::instance, nullptr);
    GameObject* menu = scene.Find("CMMenu");
    CMMenuController::instance->SetActiveMenu(false);
    EXPECT_FALSE(menu->activeSelf());
    CMMenuController::instance->SetActiveMenu(true);
    EXPECT_TRUE(menu->activeSelf());
}

}  // namespace
