/*
 * Checks the speed, the axes and the reset of a component that keeps turning its object. The
 * spinner hangs under a tilted parent, so turns about its own axes and about the world's give
 * different results. The tests run frames at 60 a second and compare the rotation with one worked
 * out by quaternion multiplication: on the right for own axes, on the left for world axes.
 */
#include "components/Rotator.h"

#include <gtest/gtest.h>

#include "platform/math/MathUtil.h"
#include "support/SceneFixture.h"

namespace {

class RotatorTest : public SceneFixture {
  protected:
    // A rotator on a child of a parent turned 90 degrees about z.
    Rotator* BuildSpinner(glm::vec3 dir, Rotator::Space space, float mul = 1.0f) {
        Rotator* made = nullptr;
        Build([&](Scene& s) {
            GameObject* parent = s.CreateObject("parent");
            // With this tilt the spinner's own up axis points along the world's -x.
            parent->transform.SetRotation(MathUtil::Euler({0.0f, 0.0f, 90.0f}));
            auto* rotator = s.CreateObject("spinner", parent)->AddComponent<Rotator>();
            rotator->dir = dir;
            rotator->space = space;
            rotator->mul = mul;
            made = rotator;
        });
        return made;
    }

    // Compares by angle with a small tolerance, because many small frame steps add up to slight
    // rounding differences.
    static void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
        EXPECT_LT(MathUtil::Angle(actual, expected), 0.05f);
    }
};

TEST_F(RotatorTest, TurnsAboutItsOwnAxesAtDirTimesMulDegreesPerSecond) {
    Rotator* rotator = BuildSpinner({0.0f, 45.0f, 0.0f}, Rotator::Space::Self, 2.0f);
    const glm::quat start = rotator->transform().rotation();
    RunFrames(30);
    // Half a second at 45 x 2 degrees per second makes 45 degrees.
    const glm::quat expected = start * MathUtil::Euler({0.0f, 45.0f, 0.0f});
    ExpectSameRotation(rotator->transform().rotation(), expected);
}

TEST_F(RotatorTest, AChangedDirOrMulTurnsAtTheNewRateFromTheNextFrame) {
    Rotator* rotator = BuildSpinner({0.0f, 45.0f, 0.0f}, Rotator::Space::Self);
    RunFrames(30);
    const glm::quat beforeChange = rotator->transform().rotation();
    rotator->dir = {90.0f, 0.0f, 0.0f};
    RunFrames(30);
    const glm::quat afterDir = rotator->transform().rotation();
    // The new rate adds to the rotation already reached and does not restart from the beginning:
    // 90 degrees per second for half a second is 45.
    ExpectSameRotation(afterDir, beforeChange * MathUtil::Euler({45.0f, 0.0f, 0.0f}));
    rotator->mul = -1.0f;
    RunFrames(30);
    ExpectSameRotation(rotator->transform().rotation(), afterDir * MathUtil::Euler({-45.0f, 0.0f, 0.0f}));
}

TEST_F(RotatorTest, TurnsAboutTheWorldAxesInWorldSpace) {
    Rotator* rotator = BuildSpinner({0.0f, 90.0f, 0.0f}, Rotator::Space::World);
    const glm::quat start = rotator->transform().rotation();
    RunFrames(60);
    ExpectSameRotation(rotator->transform().rotation(), MathUtil::Euler({0.0f, 90.0f, 0.0f}) * start);
    // Makes sure that the two spaces really differ in this set-up; otherwise a rotator that
    // ignored the space would pass as well.
    EXPECT_GT(MathUtil::Angle(rotator->transform().rotation(), start * MathUtil::Euler({0.0f, 90.0f, 0.0f})),
              10.0f)
        << "a turn about the world's up differs from one about the turned parent's";
}

TEST_F(RotatorTest, ResetRotGoesBackToTheRotationAtStartUpAndDisabledItHoldsStill) {
    Rotator* rotator = BuildSpinner({30.0f, 0.0f, 10.0f}, Rotator::Space::Self);
    RunFrames(1);
    // The start rotation is recorded at start-up, so it is read after a first frame has run.
    const glm::quat atStart = rotator->startRot;
    RunFrames(40);
    rotator->SetEnabled(false);
    const glm::quat held = rotator->transform().rotation();
    RunFrames(40);
    // Exact equality is right here, since a disabled rotator must not touch the rotation at all.
    // ResetRot is then called directly and works while the component is still disabled.
    EXPECT_EQ(rotator->transform().rotation(), held);
    rotator->ResetRot();
    ExpectSameRotation(rotator->transform().rotation(), atStart);
}

}  // namespace
