/*
 * Checks how a curve of keyframes turns a time into a value. A key lists time, value, in slope and
 * out slope; between two keys Evaluate() blends with the Hermite basis, and outside them it holds
 * the first or last value. Keys may come in any order, through the constructor or AddKey(), and
 * those without a finite time are dropped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/AnimationCurve.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Key = AnimationCurve::Keyframe;

}  // namespace

TEST(AnimationCurve, EmptyCurveIsZeroAndOneKeyIsFlat) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The slopes 3 and -3 must have no effect, as a lone key has no segment to bend.
    const AnimationCurve single({{2.0f, 7.0f, 3.0f, -3.0f}});
    for (float time : {-10.0f, 2.0f, 2.5f, 100.0f}) {
        EXPECT_EQ(single.Evaluate(time), 7.0f) << time;
    }
}

TEST(AnimationCurve, LinearHitsKeysBlendsBetweenAndHoldsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_EQ(line.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(2.0f), 10.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 7.5f);
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(5.0f), 10.0f);
    EXPECT_EQ(line.Evaluate(kNaN), 0.0f);
}

TEST(AnimationCurve, LinearOverNoTimeIsOneKeyAndConstantIsFlat) {
    const AnimationCurve instant = AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f);
    // Both ends fall at time 1, so only the first is kept, and its value 4 still holds at time 3.
    ASSERT_EQ(instant.keys().size(), 1u);
    EXPECT_EQ(instant.Evaluate(3.0f), 4.0f);

    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
    for (float time : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
        EXPECT_EQ(flat.Evaluate(time), 3.0f) << time;
    }
}

struct HermiteCase {
    float time;
    float expected;
};

// Keys (1, 1, out slope 2) and (3, 0, in slope -1): the segment spans 2 time units, so each slope
// enters the Hermite basis multiplied by 2. Values worked by hand from
// h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2.
class AnimationCurveHermite : public testing::TestWithParam<HermiteCase> {
  protected:
    // At time 2, s = 0.5: 0.5 * 1 + 0.125 * (2 * 2) + 0.5 * 0 - 0.125 * (-1 * 2) = 1.25. With the
    // slopes left unscaled it would be 0.875.
    const AnimationCurve curve{{{1.0f, 1.0f, 0.0f, 2.0f}, {3.0f, 0.0f, -1.0f, 0.0f}}};
};

TEST_P(AnimationCurveHermite, MatchesHandWorkedValues) {
    EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f) << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(ScaledTangents, AnimationCurveHermite,
                         testing::Values(HermiteCase{1.0f, 1.0f},    // first key
                                         HermiteCase{1.5f, 1.5f},    // s = 0.25
                                         HermiteCase{2.0f, 1.25f},   // s = 0.5
                                         HermiteCase{2.5f, 0.625f},  // s = 0.75
                                         HermiteCase{3.0f, 0.0f},    // last key
                                         HermiteCase{0.0f, 1.0f},    // before: first value
                                         HermiteCase{4.0f, 0.0f}));  // after: last value

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
    const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.625f, 1e-6f);  // 4 * h01(0.25)
    EXPECT_NEAR(ease.Evaluate(1.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(1.5f), 3.375f, 1e-6f);
}

TEST(AnimationCurve, PicksTheSegmentAroundTheTime) {
    const AnimationCurve peak(
        {{0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f, 0.0f}});
    // Time 1 ends one segment and begins the other, and must give the key's own value exactly.
    EXPECT_EQ(peak.Evaluate(1.0f), 10.0f);
    EXPECT_NEAR(peak.Evaluate(2.0f), 5.0f, 1e-5f);   // midpoint of a flat-tangent segment from 10 to 0
    EXPECT_NEAR(peak.Evaluate(0.5f), 6.25f, 1e-5f);  // h10 * 1 * 10 + h01 * 10 at s = 0.5
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUpToTheNextKey) {
    const AnimationCurve stepOut({{0.0f, 1.0f, 0.0f, kInfinity}, {1.0f, 5.0f, 0.0f, 0.0f}});
    // Put into the basis, an infinite slope would give an infinite result at s = 0.5, so the
    // segment becomes a step instead. The negative infinity on the in side below does the same.
    EXPECT_EQ(stepOut.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(stepOut.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(stepOut.Evaluate(1.0f), 5.0f);

    const AnimationCurve stepIn({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -kInfinity, 0.0f}});
    EXPECT_EQ(stepIn.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {kNaN, 99.0f}});
    // The key whose time is NaN is dropped, since it has no place in the order.
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);

    curve.AddKey({1.5f, 15.0f});
    curve.AddKey({kInfinity, 1.0f});
    ASSERT_EQ(curve.keys().size(), 4u);
    EXPECT_EQ(curve.keys()[2].time, 1.5f);
    EXPECT_EQ(curve.Evaluate(1.5f), 15.0f);
    // Still 20: the key at infinity was refused, so the last key is the one at time 2.
    EXPECT_EQ(curve.Evaluate(3.0f), 20.0f);
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAJump) {
    AnimationCurve jump = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    // The new key must go after the one already at time 1. In the other order both reads below
    // would fall on ramps between 0 and 5. The value at time 1 itself is not checked.
    jump.AddKey({1.0f, 5.0f});
    jump.AddKey({2.0f, 5.0f});
    EXPECT_EQ(jump.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(jump.Evaluate(1.5f), 5.0f);
}
