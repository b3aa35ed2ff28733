/*
 * Pins down the conventions and edge cases of the MathUtil helpers: rotations, angles, blends,
 * springs, rounding and wrapping. Plain tests sit beside parameterized ones, where a case struct
 * is fed through a TEST_P body by the table instantiated below it. Results that go through
 * rounding are compared within a tolerance, while results that must land on a bound or a target
 * are compared with EXPECT_EQ. The helpers in the anonymous namespace compare rotations and angles
 * by meaning, since one rotation has several quaternions and Euler triples. SmoothDamp carries its
 * velocity between calls through a reference, so its tests run it frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "platform/math/MathUtil.h"

namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so -1 is as good a match as 1. The cosine is flat near 1, so this tolerance admits rotations
    // up to about 1.6 degrees apart.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance)
        << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Angles compared on the circle, so 359.99999 and 0 count as equal.
void ExpectSameAngle(float actual, float expected) {
    // The comparison leans on MathUtil::DeltaAngle, which has its own table further down; a change
    // there also shifts what the Euler tests accept. The tolerance is in degrees.
    EXPECT_NEAR(MathUtil::DeltaAngle(actual, expected), 0.0f, 1e-2f) << actual << " vs " << expected;
}

}  // namespace

// Rotating input by the Euler angles in degrees, given as x, y, z, must yield expected.
struct EulerTurnCase {
    glm::vec3 degrees;
    glm::vec3 input;
    glm::vec3 expected;
};

class MathUtilEulerTurn : public testing::TestWithParam<EulerTurnCase> {};

TEST_P(MathUtilEulerTurn, TurnsAxesTheEngineWay) {
    const EulerTurnCase& c = GetParam();
    ExpectNear(MathUtil::Euler(c.degrees) * c.input, c.expected);
}

// One axis turns per row, so these rows fix the sign of each axis but say nothing about the order
// in which axes combine. The half turn ends at (0, 0, -1) whichever way it goes, so it does not
// check a sign.
INSTANTIATE_TEST_SUITE_P(
    SingleAxes, MathUtilEulerTurn,
    testing::Values(EulerTurnCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw: forward to right
                    EulerTurnCase{{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},  // yaw: forward to left
                    EulerTurnCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch: forward down
                    EulerTurnCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right to up
                    EulerTurnCase{{0, 180, 0}, {0, 0, 1}, {0, 0, -1}}));

TEST(MathUtilEuler, AppliesZThenXThenY) {
    const glm::vec3 degrees(30, 40, 50);
    const glm::quat combined = MathUtil::Euler(degrees);
    const glm::quat y = MathUtil::Euler({0, 40, 0});
    const glm::quat x = MathUtil::Euler({30, 0, 0});
    const glm::quat z = MathUtil::Euler({0, 0, 50});
    // A quaternion product applies its rightmost factor first, so y * x * z turns about z, then x,
    // then y.
    ExpectSameRotation(combined, y * x * z);

    const glm::vec3 v(0.3f, -1.2f, 2.0f);
    // Turning the vector one axis at a time must agree with the combined rotation. The components
    // of v all differ, so a swapped axis would show.
    ExpectNear(combined * v, y * (x * (z * v)));
}

TEST(MathUtilEuler, AnglesComeBackWrappedInto0To360) {
    // Each pair holds the input and the expected angles. The x inputs stay within ±90, so the same
    // triple comes back apart from wrapping: -30 becomes 330, -135 becomes 225 and 720 becomes 0.
    const glm::vec3 cases[][2] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-30, 200, -10}, {330, 200, 350}}, {{45, -135, 170}, {45, 225, 170}},
        {{0, 720, 0}, {0, 0, 0}},     {{80, 359, 1}, {80, 359, 1}},
    };
    for (const auto& [input, expected] : cases) {
        const glm::vec3 angles = MathUtil::EulerAngles(MathUtil::Euler(input));
        for (int axis = 0; axis < 3; ++axis) {
            // The range is half open, and ExpectSameAngle alone would accept 360 in place of 0.
            // These two checks catch a tiny negative angle that rounds up to 360 when a full turn
            // is added.
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            ExpectSameAngle(angles[axis], expected[axis]);
        }
    }
}

TEST(MathUtilEuler, AnglesOfAnyRotationRebuildThatRotation) {
    // x beyond ±90 comes back as another triple for the same rotation; at the poles z folds into y.
    const glm::vec3 inputs[] = {{120, 30, 60}, {90, 30, 60}, {-90, 10, 20}, {200, -70, 300}, {0.001f, 0, 0}};
    for (const glm::vec3& input : inputs) {
        const glm::quat rotation = MathUtil::Euler(input);
        // Rotations are compared rather than triples, because the angles may legitimately differ.
        // For example, (120, 30, 60) and (60, 210, 240) describe the same rotation.
        ExpectSameRotation(MathUtil::Euler(MathUtil::EulerAngles(rotation)), rotation);
    }
}

TEST(MathUtilLookRotation, PointsForwardAlongTheDirectionWithUpKeptUp) {
    const glm::quat right = MathUtil::LookRotation({1, 0, 0});
    ExpectNear(right * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(right * glm::vec3(0, 1, 0), {0, 1, 0});
    EXPECT_NEAR(MathUtil::EulerAngles(right).y, 90.0f, 1e-3f);

    const glm::vec3 slanted = glm::normalize(glm::vec3(1, -1, 2));
    // The factor of 5 shows that the direction need not have unit length.
    const glm::quat look = MathUtil::LookRotation(slanted * 5.0f);
    ExpectNear(look * glm::vec3(0, 0, 1), slanted);
    const glm::vec3 up = look * glm::vec3(0, 1, 0);
    EXPECT_GT(up.y, 0.0f);
    // The cross product is a horizontal axis at right angles to the view direction. An up vector
    // with no part along it has no roll, but an upside-down one would pass as well, which is why
    // up.y is checked first.
    EXPECT_NEAR(glm::dot(up, glm::cross(slanted, glm::vec3(0, 1, 0))), 0.0f, kTolerance);  // no roll
}

TEST(MathUtilLookRotation, DegenerateDirectionsGiveUsableRotations) {
    // A zero direction gives the identity; glm::quat takes w first. The next two directions are
    // parallel to the default up vector, where the cross product of the two vanishes, and they
    // must become a pure pitch without yaw.
    ExpectSameRotation(MathUtil::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
    ExpectSameRotation(MathUtil::LookRotation({0, 1, 0}), MathUtil::Euler({-90, 0, 0}));
    ExpectSameRotation(MathUtil::LookRotation({0, -3, 0}), MathUtil::Euler({90, 0, 0}));
    // Here the direction is opposite to the up vector passed in, which leaves the roll open, so
    // just the forward axis is checked.
    ExpectNear(MathUtil::LookRotation({0, 0, -1}, {0, 0, 1}) * glm::vec3(0, 0, 1), {0, 0, -1});
}

TEST(MathUtilSlerp, BlendsAlongTheShortArcAndClampsOnlyWhenAsked) {
    const glm::quat from = MathUtil::Euler({0, 0, 0});
    const glm::quat to = MathUtil::Euler({0, 90, 0});
    ExpectSameRotation(MathUtil::Slerp(from, to, 0.5f), MathUtil::Euler({0, 45, 0}));
    // Slerp limits the fraction to 0..1, so 2 gives the end and -1 the start, and NaN counts as 0.
    // SlerpUnclamped carries on past the end: 1.5 times 90 degrees is 135.
    ExpectSameRotation(MathUtil::Slerp(from, to, 2.0f), to);
    ExpectSameRotation(MathUtil::Slerp(from, to, -1.0f), from);
    ExpectSameRotation(MathUtil::Slerp(from, to, kNaN), from);
    ExpectSameRotation(MathUtil::SlerpUnclamped(from, to, 1.5f), MathUtil::Euler({0, 135, 0}));
    // From 350 to 10 degrees the short way passes through 0. These two quaternions have a dot
    // product of about -0.98, so a blend that ignored the sign would go the long way, through 180.
    ExpectSameRotation(MathUtil::Slerp(MathUtil::Euler({0, 350, 0}), MathUtil::Euler({0, 10, 0}), 0.5f),
                       from);
    EXPECT_NEAR(glm::length(MathUtil::Slerp(from, to, 0.3f)), 1.0f, kTolerance);
}

TEST(MathUtilRotateTowards, StepsByAtMostTheLimitAndLandsExactly) {
    const glm::quat from = MathUtil::Euler({0, 0, 0});
    const glm::quat to = MathUtil::Euler({0, 90, 0});
    const glm::quat step = MathUtil::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(MathUtil::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(MathUtil::Angle(step, to), 60.0f, 1e-2f);
    const glm::quat landed = MathUtil::RotateTowards(from, to, 100.0f);
    // Exact equality means that a step longer than the remaining 90 degrees must return the target
    // itself, not a blend that rounds close to it.
    EXPECT_EQ(landed, to);
    // With no angle left to cover, even a negative step returns the target, so the zero angle must
    // not end up as a divisor.
    EXPECT_EQ(MathUtil::RotateTowards(to, to, -5.0f), to);
}

TEST(MathUtilAngle, MeasuresRotationsAndDirections) {
    const glm::quat quarter = MathUtil::Euler({0, 90, 0});
    EXPECT_NEAR(MathUtil::Angle(glm::quat(1, 0, 0, 0), quarter), 90.0f, 1e-2f);
    // Both signs are one rotation, and the result must be exactly 0. Rounding in the dot product
    // must therefore not leak out as a small angle.
    EXPECT_EQ(MathUtil::Angle(quarter, -quarter), 0.0f);

    EXPECT_NEAR(MathUtil::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 3)), 90.0f, 1e-3f);
    EXPECT_NEAR(MathUtil::Angle(glm::vec3(1, 0, 0), glm::vec3(-2, 0, 0)), 180.0f, 1e-3f);
    EXPECT_EQ(MathUtil::Angle(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1)), 0.0f);
    // These vectors are perpendicular but so short that they count as having no direction, so the
    // answer is 0 rather than 90, as for the zero vector above.
    EXPECT_EQ(MathUtil::Angle(glm::vec3(1e-8f, 0, 0), glm::vec3(0, 1e-8f, 0)), 0.0f);

    const glm::vec3 up(0, 1, 0);
    // Turning from z to x about +y is positive, matching the yaw of +90 that takes forward to
    // right. Swapping the two vectors flips the sign.
    EXPECT_NEAR(MathUtil::SignedAngle({0, 0, 1}, {1, 0, 0}, up), 90.0f, 1e-3f);
    EXPECT_NEAR(MathUtil::SignedAngle({1, 0, 0}, {0, 0, 1}, up), -90.0f, 1e-3f);
}

TEST(MathUtilLerp, BlendsClampsAndInverts) {
    EXPECT_EQ(MathUtil::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(MathUtil::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(MathUtil::Clamp01(7.0f), 1.0f);
    // Comparisons with NaN are false, so a clamp written as two plain comparisons could let it
    // through; the result has to be 0.
    EXPECT_EQ(MathUtil::Clamp01(kNaN), 0.0f);

    EXPECT_FLOAT_EQ(MathUtil::Lerp(2.0f, 12.0f, 0.25f), 4.5f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(2.0f, 12.0f, 1.5f), 12.0f);
    // Without the clamp the line is extended: 2 + 10 * 1.5 = 17, and 2 - 10 * 0.5 = -3 below.
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(2.0f, 12.0f, 1.5f), 17.0f);
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(2.0f, 12.0f, -0.5f), -3.0f);
    ExpectNear(MathUtil::Lerp(glm::vec3(0, 0, 0), glm::vec3(2, 4, -6), 0.5f), {1, 2, -3});
    const glm::vec2 flat = MathUtil::Lerp(glm::vec2(1, 1), glm::vec2(3, -1), 0.5f);
    EXPECT_FLOAT_EQ(flat.x, 2.0f);
    EXPECT_FLOAT_EQ(flat.y, 0.0f);

    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // A descending range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    EXPECT_EQ(MathUtil::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    // An empty range would divide 0 by 0, so it has to be caught and give 0 instead of NaN.
    EXPECT_EQ(MathUtil::InverseLerp(10.0f, 10.0f, 10.0f), 0.0f);
}

struct MoveTowardsCase {
    float current, target, maxDelta, expected;
};

class MathUtilMoveTowards : public testing::TestWithParam<MoveTowardsCase> {};

TEST_P(MathUtilMoveTowards, StepsByAtMostMaxDelta) {
    const MoveTowardsCase& c = GetParam();
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    const glm::vec3 along(0.6f, 0.0f, 0.8f);
    // The direction (0.6, 0, 0.8) has unit length, so distances along it equal the scalar ones and
    // the table serves both overloads. Going from 0 to 10 by 3 must give (1.8, 0, 2.4).
    ExpectNear(MathUtil::MoveTowards(along * c.current, along * c.target, c.maxDelta), along * c.expected);
}

// The rows cover a partial step, a step longer than the distance, a step downwards, a start on the
// target and a distance exactly equal to the step.
INSTANTIATE_TEST_SUITE_P(Table, MathUtilMoveTowards,
                         testing::Values(MoveTowardsCase{0, 10, 3, 3}, MoveTowardsCase{0, 10, 20, 10},
                                         MoveTowardsCase{10, 0, 3, 7}, MoveTowardsCase{5, 5, 1, 5},
                                         MoveTowardsCase{-2, -4, 2, -4}));

TEST(MathUtilMoveTowards, LandsExactlyOnTheTargetWhenCloserThanTheStep) {
    const glm::vec3 target(0.1f, 0.2f, 0.3f);
    // Adding a step to the current value may miss the target by a rounding error, so exact
    // equality requires the target itself to be returned.
    EXPECT_EQ(MathUtil::MoveTowards(glm::vec3(0.1f, 0.2f, 0.29f), target, 0.5f), target);
    EXPECT_EQ(MathUtil::MoveTowards(0.3f, 0.7f, 0.4f), 0.7f);
}

// The expected value is the signed turn in degrees that leads from a to b.
struct AngleCase {
    float a, b, expected;
};

class MathUtilDeltaAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(MathUtilDeltaAngle, TakesTheShortWayRound) {
    EXPECT_NEAR(MathUtil::DeltaAngle(GetParam().a, GetParam().b), GetParam().expected, 1e-4f);
}

// Results lie above -180 and up to +180, so a half turn is +180 whichever way it is written: 180,
// -180 and 540 from 0 all agree. From 10 to 350 the difference of 340 becomes -20.
INSTANTIATE_TEST_SUITE_P(Table, MathUtilDeltaAngle,
                         testing::Values(AngleCase{10, 350, -20}, AngleCase{350, 10, 20},
                                         AngleCase{0, 180, 180}, AngleCase{0, -180, 180},
                                         AngleCase{0, 540, 180}, AngleCase{-720, 30, 30},
                                         AngleCase{90, 90, 0}));

TEST(MathUtilAngles, MoveAndLerpTheShortWayRound) {
    EXPECT_NEAR(MathUtil::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // A step that reaches the target returns 10 as it was passed in, not the equivalent 370.
    EXPECT_EQ(MathUtil::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_NEAR(MathUtil::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // The blend is not wrapped back: 350 plus half of the 20 degree turn stays 360. The last line
    // shows that the fraction is clamped to 1.
    EXPECT_NEAR(MathUtil::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(MathUtil::LerpAngle(10, 350, 0.25f), 5, 1e-4f);
    EXPECT_NEAR(MathUtil::LerpAngle(0, 90, 2.0f), 90, 1e-4f);
}

TEST(MathUtilSmoothDamp, ApproachesTheTargetWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    // The velocity is state that must be handed back on each call. The 180 frames make 3 seconds,
    // ten times the smoothing time of 0.3, which is time enough to settle.
    for (int frame = 0; frame < 180; ++frame) {
        const float next = MathUtil::SmoothDamp(position, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(next, position) << "frame " << frame;
        EXPECT_LE(next, 10.0f) << "frame " << frame;
        position = next;
    }
    EXPECT_NEAR(position, 10.0f, 1e-2f);
    EXPECT_NEAR(velocity, 0.0f, 0.1f);
}

TEST(MathUtilSmoothDamp, StopsOnTheTargetInsteadOfPassingIt) {
    // At this speed a step of 0.1 seconds would cover about 100 units although the target is 1
    // away. The result must stop on the target and the velocity must drop to zero, or the next
    // call would carry on past it.
    float velocity = 1000.0f;
    EXPECT_EQ(MathUtil::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    glm::vec3 velocity3(0, 0, 1000);
    EXPECT_EQ(MathUtil::SmoothDamp(glm::vec3(0), glm::vec3(0, 0, 1), velocity3, 0.5f, 0.1f),
              glm::vec3(0, 0, 1));
    EXPECT_EQ(velocity3, glm::vec3(0));
}

TEST(MathUtilSmoothDamp, VectorSpringStaysOnTheLineAndConverges) {
    const glm::vec3 target(3, 0, -4);
    glm::vec3 position(0);
    glm::vec3 velocity(0);
    float lastDistance = glm::length(target);
    for (int frame = 0; frame < 240; ++frame) {
        position = MathUtil::SmoothDamp(position, target, velocity, 0.4f, 1.0f / 60.0f);
        const float distance = glm::length(target - position);
        EXPECT_LE(distance, lastDistance);
        // Start and target lie on a line through the origin, so a zero cross product means the
        // position has not strayed sideways.
        EXPECT_NEAR(glm::length(glm::cross(position, target)), 0.0f, 1e-3f);
        lastDistance = distance;
    }
    EXPECT_LT(lastDistance, 1e-2f);
}

TEST(MathUtilSmoothDamp, SpeedLimitSlowsTheSpring) {
    float free = 0.0f, freeVelocity = 0.0f;
    float limited = 0.0f, limitedVelocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        free = MathUtil::SmoothDamp(free, 10.0f, freeVelocity, 0.3f, 1.0f / 60.0f);
        // The last argument caps the speed at 1 unit per second; the call above leaves it at its
        // default.
        limited = MathUtil::SmoothDamp(limited, 10.0f, limitedVelocity, 0.3f, 1.0f / 60.0f, 1.0f);
    }
    EXPECT_GT(free, 9.0f);
    EXPECT_GT(limited, 0.5f);
    EXPECT_LT(limited, 2.0f);  // about 1 unit per second for one second
}

TEST(MathUtilSmoothDamp, ZeroTimeStepChangesNothing) {
    float velocity = 2.0f;
    // Start and target coincide and no time passes, so a velocity worked out as distance over time
    // would be 0 / 0. The velocity checks rule out NaN and do not fix a value.
    EXPECT_EQ(MathUtil::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_FALSE(std::isnan(velocity));
    glm::vec3 velocity3(0);
    EXPECT_EQ(MathUtil::SmoothDamp(glm::vec3(1), glm::vec3(1), velocity3, 0.3f, 0.0f), glm::vec3(1));
    EXPECT_FALSE(std::isnan(velocity3.x));
}

struct RoundCase {
    float value;
    int expected;
};

class MathUtilRoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(MathUtilRoundToInt, RoundsHalvesToEven) {
    EXPECT_EQ(MathUtil::RoundToInt(GetParam().value), GetParam().expected) << GetParam().value;
}

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. The value 0.49999997 catches rounding done
// by adding 0.5 and flooring, since that float sum becomes 1. NaN gives 0, and values beyond the
// int range stop at its limits, where a plain cast would be undefined.
INSTANTIATE_TEST_SUITE_P(Table, MathUtilRoundToInt,
                         testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                         RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                         RoundCase{3.5f, 4}, RoundCase{7.5f, 8}, RoundCase{10.5f, 10},
                                         RoundCase{0.49999997f, 0}, RoundCase{2.5000002f, 3},
                                         RoundCase{-3.7f, -4}, RoundCase{123456.0f, 123456},
                                         RoundCase{kNaN, 0},
                                         RoundCase{1e10f, std::numeric_limits<int>::max()},
                                         RoundCase{-1e10f, std::numeric_limits<int>::min()}));

TEST(MathUtilRepeat, WrapsAndBouncesWithinTheLength) {
    EXPECT_NEAR(MathUtil::Repeat(370.0f, 360.0f), 10.0f, 1e-4f);
    // A negative value wraps up into the range, where std::fmod would leave -10. A length of zero
    // gives 0 instead of NaN.
    EXPECT_NEAR(MathUtil::Repeat(-10.0f, 360.0f), 350.0f, 1e-4f);
    EXPECT_NEAR(MathUtil::Repeat(2.5f, 1.0f), 0.5f, 1e-6f);
    EXPECT_EQ(MathUtil::Repeat(5.0f, 0.0f), 0.0f);

    EXPECT_NEAR(MathUtil::PingPong(1.0f, 2.0f), 1.0f, 1e-6f);
    // A full bounce takes twice the length, here 4, so 3 is on the way back at 4 - 3 = 1, and 4.5
    // has started again at 0.5. A negative length gives 0.
    EXPECT_NEAR(MathUtil::PingPong(3.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(MathUtil::PingPong(4.5f, 2.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(MathUtil::PingPong(-0.5f, 2.0f), 0.5f, 1e-6f);
    EXPECT_EQ(MathUtil::PingPong(3.0f, -1.0f), 0.0f);
}

TEST(MathUtilVectors, ClampMagnitudeAndProjectOnPlane) {
    // The length 5 is cut to 2.5, which halves each component; the shorter vector below stays as
    // it is.
    ExpectNear(MathUtil::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
    ExpectNear(MathUtil::ClampMagnitude({0.3f, 0.4f, 0}, 2.5f), {0.3f, 0.4f, 0});

    ExpectNear(MathUtil::ProjectOnPlane({1, 2, 3}, {0, 1, 0}), {1, 0, 3});
    // The normal need not have unit length: the part removed is 5 * (10 / 25) = 2, as with a unit
    // normal. A zero normal defines no plane, so the vector comes back unchanged.
    ExpectNear(MathUtil::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
    ExpectNear(MathUtil::ProjectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
}
