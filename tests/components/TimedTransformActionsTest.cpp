/*
 * Drives small components that move, turn, scale or tint an object over time, and checks them at
 * chosen moments. Tests build the object, set the component's fields before the first frame, then
 * run frames of 1/60 s and compare with values worked out from speed and time. Tolerances leave
 * room for a step of one frame more or less where a motion is caught under way, and are tight or
 * absent where it has come to rest.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "components/CopyRotation.h"
#include "components/LookAtTransform.h"
#include "components/MoveByBazier.h"
#include "components/ResetRotationLateUpdate.h"
#include "components/ResetTrailRendererOnDisable.h"
#include "components/RotatorCustom.h"
#include "components/SinMovement.h"
#include "components/SinScaler.h"
#include "components/SinSpriteColorChanger.h"
#include "components/TransformChangeWithTimeAction.h"
#include "platform/math/MathUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneFixture.h"

namespace {

class TimedTransformActionsTest : public SceneFixture {
  protected:
    // Returns before any frame has run, so a test can still set the fields that the component's
    // first frame will use. The scene owns the component; the pointer is only borrowed.
    template <class T>
    T* BuildOn(glm::vec3 position = glm::vec3(0.0f)) {
        T* made = nullptr;
        Build([&](Scene& s) {
            GameObject* object = s.CreateObject("moved");
            object->transform.SetLocalPosition(position);
            made = object->AddComponent<T>();
        });
        return made;
    }
};

TEST_F(TimedTransformActionsTest, APositionChangeReachesItsOffsetInItsTimeAndTwoBeginsBothWrite) {
    auto* action = BuildOn<TransformChangeWithTimeAction>({1.0f, 0.0f, 0.0f});
    action->updatePosition = true;
    action->additivePositionValue = {0.0f, 2.0f, 0.0f};
    action->posChangeTime = 1.0f;
    RunFrames(1);
    action->BeginChangeTransform();
    EXPECT_EQ(action->runningRoutineCount(), 1);
    // Half of the 1 s change is 30 frames. Whether 29 or 30 steps have been taken by now, y is
    // between 0.967 and 1.0, inside the tolerance.
    RunFrames(29);
    EXPECT_NEAR(action->transform().localPosition().y, 1.0f, 0.05f) << "half-way after half the time";
    RunFrames(40);
    EXPECT_NEAR(action->transform().localPosition().y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(action->transform().localPosition().x, 1.0f);
    EXPECT_EQ(action->runningRoutineCount(), 0) << "the routine ends once its time is used up";

    action->BeginChangeTransform();
    action->BeginChangeTransform();
    EXPECT_EQ(action->runningRoutineCount(), 2) << "each call runs a set of its own";
}

TEST_F(TimedTransformActionsTest, RotationAndScaleChannelsRunSideBySideAndResetAndJumpWork) {
    auto* action = BuildOn<TransformChangeWithTimeAction>();
    action->updateRotation = true;
    action->additiveRotationValue = {0.0f, 90.0f, 0.0f};
    action->rotChangeTime = 0.5f;
    action->updateScale = true;
    action->additiveScaleValue = {1.0f, 1.0f, 1.0f};
    // The two channels get different times so that one can be seen finished while the other runs:
    // 40 frames are about 0.67 s, past the 0.5 s of the rotation but short of the 1 s of the
    // scale.
    action->scaleChangeTime = 1.0f;
    RunFrames(1);
    action->BeginChangeTransform();
    RunFrames(40);
    EXPECT_LT(MathUtil::Angle(action->transform().localRotation(), MathUtil::Euler({0.0f, 90.0f, 0.0f})),
              0.01f);
    EXPECT_LT(action->transform().localScale().x, 2.0f) << "the scale channel is still under way";
    RunFrames(30);
    EXPECT_NEAR(action->transform().localScale().x, 2.0f, 1e-4f);

    action->ResetToStartTransform();
    EXPECT_EQ(action->transform().localScale(), glm::vec3(1.0f));
    // Two jumps in a row tell adding from setting: the scale goes 1 + 1 + 1 = 3 and the turn 90 +
    // 90 = 180 degrees, where setting to start plus offset would give 2 and 90.
    action->SetChangedTransform();
    action->SetChangedTransform();
    EXPECT_NEAR(action->transform().localScale().x, 3.0f, 1e-5f) << "a jump adds to the current value";
    EXPECT_LT(MathUtil::Angle(action->transform().localRotation(), MathUtil::Euler({0.0f, 180.0f, 0.0f})),
              0.01f);
}

TEST_F(TimedTransformActionsTest, MoveByBazierFollowsThePathAndFacesAlongIt) {
    auto* mover = BuildOn<MoveByBazier>();
    mover->time = 1.0f;
    mover->lookAtDirection = true;
    // A straight path along z from 0 to 10, so half the time should be near z = 5 and the facing
    // direction is plain +z.
    mover->bezierCurve.SetAnchors({{{0.0f, 0.0f, 0.0f}, {}, {}}, {{0.0f, 0.0f, 10.0f}, {}, {}}});
    RunFrames(1);
    mover->BeginMovement();
    RunFrames(30);
    EXPECT_NEAR(mover->transform().position().z, 5.0f, 0.3f);
    EXPECT_GT(glm::dot(mover->transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.99f);
    mover->BeginMovement();
    // No frame runs between the call and this check, so the first step is taken inside
    // BeginMovement: 10 units in 60 frames is about 0.167. A trip that went on from the old place
    // would be near 5.
    EXPECT_NEAR(mover->transform().position().z, 10.0f / 60.0f, 0.05f)
        << "a new start ends the trip under way";
    // One routine, unlike TransformChangeWithTimeAction, where a second call adds routines beside
    // those already running.
    EXPECT_EQ(mover->runningRoutineCount(), 1);
    RunFrames(70);
    EXPECT_NEAR(mover->transform().position().z, 10.0f, 1e-3f);
}

TEST_F(TimedTransformActionsTest, RotatorCustomWindsUpToItsSpeed) {
    auto* rotator = BuildOn<RotatorCustom>();
    rotator->dir = {0.0f, 1.0f, 0.0f};
    rotator->speed = 180.0f;
    rotator->zeroSpeedOnStart = true;
    rotator->speedIncrPerSec = 90.0f;
    RunFrames(1);
    EXPECT_TRUE(rotator->isActive);
    RunFrames(60);
    // At 90 a second each frame adds 1.5, so the tolerance of 1.6 allows for one frame more or
    // less.
    EXPECT_NEAR(rotator->currSpeed, 90.0f, 1.6f);
    // By now 131 frames have run, which unlimited would give about 196; the speed has to stop at
    // 180.
    RunFrames(70);
    EXPECT_FLOAT_EQ(rotator->currSpeed, 180.0f);
    rotator->SetActive(false);
    // Taken after the switch-off and compared exactly, so even a tiny further turn would fail.
    const glm::quat held = rotator->transform().rotation();
    RunFrames(10);
    EXPECT_EQ(rotator->transform().rotation(), held);
}

TEST_F(TimedTransformActionsTest, RotatorCustomSwitchedBeforeStartUpKeepsWhatItWasGiven) {
    auto* rotator = BuildOn<RotatorCustom>();
    rotator->activeOnStart = true;
    rotator->constSpeed = true;
    rotator->speed = 30.0f;
    // Comes before the first frame, while activeOnStart is still waiting to be acted on; the
    // explicit switch has to win over it.
    rotator->SetActive(false);
    RunFrames(5);
    EXPECT_FALSE(rotator->isActive) << "start-up does not switch it on again";
    EXPECT_FLOAT_EQ(rotator->currSpeed, 30.0f);
}

TEST_F(TimedTransformActionsTest, SinMovementBobsAboutItsStartUpPlace) {
    auto* bob = BuildOn<SinMovement>({0.0f, 1.0f, 0.0f});
    bob->speed = SinPhase::kFullTurn / 4.0f;  // a quarter turn a second
    bob->amplitude = {0.0f, 0.5f, 0.0f};
    // One second is a quarter turn, where the sine is 1: 1.0 + 0.5 = 1.5. Two more seconds reach
    // three quarters, where it is -1: 1.0 - 0.5 = 0.5. Both are measured from the starting y of 1.
    RunFrames(60);
    EXPECT_NEAR(bob->transform().localPosition().y, 1.5f, 0.01f);
    RunFrames(120);
    EXPECT_NEAR(bob->transform().localPosition().y, 0.5f, 0.01f);
}

TEST_F(TimedTransformActionsTest, SinScalerSwitchedOffSettlesAtItsStartScaleThroughTheLowSwing) {
    auto* scaler = BuildOn<SinScaler>();
    scaler->startScale = glm::vec3(1.0f);
    scaler->targetScale = glm::vec3(2.0f);
    scaler->speed = 1.0f;
    RunFrames(150);  // phase 2.5 rad: past the top, below 3/2 pi
    scaler->SetActiveScaler(false);
    // Starts above any scale expected here, so the first frame replaces it. At 1 rad a second, 400
    // frames add about 6.7 rad to the 2.5 already passed, enough to reach the full turn at about
    // 6.28. On the way the scale 1 + sin(phase) comes close to 0 at 3/2 pi.
    float lowest = 10.0f;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, scaler->transform().localScale().x);
    }
    EXPECT_LT(lowest, 0.1f) << "it swings through the negative half of the sine on its way";
    EXPECT_NEAR(scaler->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scaler->phase.time, SinPhase::kFullTurn);
}

TEST_F(TimedTransformActionsTest, SinSpriteColorChangerPulsesOnlyTheAlphaWithinItsRange) {
    SinSpriteColorChanger* changer = nullptr;
    // Built by hand because the object needs a SpriteRenderer with a known colour before the
    // changer is added.
    Build([&](Scene& s) {
        GameObject* object = s.CreateObject("sprite");
        object->AddComponent<SpriteRenderer>()->color = {0.2f, 0.4f, 0.6f, 1.0f};
        changer = object->AddComponent<SinSpriteColorChanger>();
    });
    changer->onlyAlpha = true;
    changer->alphaRange = {0.2f, 0.8f};
    changer->speed = SinPhase::kFullTurn / 4.0f;
    // The range 0.2 to 0.8 has its middle at 0.5 and a swing of 0.3, so a quarter turn gives 0.8
    // and three quarters give 0.2. The last quarter after the switch-off takes 1 s, well within
    // 200 frames.
    RunFrames(60);
    const glm::vec4 top = changer->spriteRenderer->color;
    EXPECT_NEAR(top.a, 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(top.r, 0.2f);
    RunFrames(120);
    EXPECT_NEAR(changer->spriteRenderer->color.a, 0.2f, 0.01f);
    changer->SetActiveScaler(false);
    RunFrames(200);
    EXPECT_NEAR(changer->spriteRenderer->color.a, 0.5f, 1e-4f) << "switched off it rests mid-range";
}

TEST_F(TimedTransformActionsTest, FollowersCopyTurnsAndFaceAwayFromTheirTarget) {
    CopyRotation* copier = nullptr;
    LookAtTransform* looker = nullptr;
    ResetRotationLateUpdate* upright = nullptr;
    GameObject* leader = nullptr;
    Build([&](Scene& s) {
        leader = s.CreateObject("leader");
        copier = s.CreateObject("copier")->AddComponent<CopyRotation>();
        looker = s.CreateObject("looker")->AddComponent<LookAtTransform>();
        looker->transform().SetPosition({0.0f, 0.0f, 5.0f});
        // A child of the leader, so it would inherit the 40 degree turn given below if its world
        // rotation were not reset.
        upright = s.CreateObject("upright", leader)->AddComponent<ResetRotationLateUpdate>();
    });
    copier->target = leader;
    looker->target = leader;
    leader->transform.SetRotation(MathUtil::Euler({0.0f, 40.0f, 0.0f}));
    RunFrames(1);
    EXPECT_LT(MathUtil::Angle(copier->transform().rotation(), leader->transform.rotation()), 0.01f);
    // The looker stands at z = 5 and the leader at the origin, so a forward of +z points away from
    // the target.
    EXPECT_GT(glm::dot(looker->transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.999f);
    EXPECT_LT(MathUtil::Angle(upright->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.01f);
}

TEST_F(TimedTransformActionsTest, HidingAnObjectClearsItsTrail) {
    TrailRenderer* trail = nullptr;
    GameObject* object = nullptr;
    Build([&](Scene& s) {
        object = s.CreateObject("bullet");
        trail = object->AddComponent<TrailRenderer>();
        object->AddComponent<ResetTrailRendererOnDisable>();
    });
    for (int frame = 0; frame < 10; ++frame) {
        object->transform.Translate({1.0f, 0.0f, 0.0f});
        RunFrames(1);
    }
    // Without a trail to begin with, the zero after hiding would prove nothing, so the test stops
    // here if none was laid.
    ASSERT_GT(trail->positionCount(), 0u);
    object->SetActive(false);
    EXPECT_EQ(trail->positionCount(), 0u);
}

}  // namespace
