/*
 * Feeds lists of angles to RingSpread, which pushes directions closer than a gap apart in place,
 * and compares the results around the circle, ignoring whole turns.
 */
#include "ui/RingSpread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The angle from a to b the short way round, in -pi..pi.
float Between(float a, float b) {
    // For example, from pi - 0.05 to -pi + 0.05 this gives 0.1, not almost a full turn back.
    return std::remainder(b - a, 2.0f * kPi);
}

TEST(RingSpread, SpreadsCloseNeighboursAboutWhereTheyWereAndLeavesLoneOnesAlone) {
    struct Case {
        const char* name;
        std::vector<float> angles;
        float gap;
        std::vector<float> expected;
    };
    // In the case with a third, 0 and 0.1 spread to -0.15 and 0.25, too near 0.55; all three then
    // spread about their mean, 0.2167.
    const Case cases[] = {
        {"far apart", {0.0f, 1.0f, 3.0f}, 0.5f, {0.0f, 1.0f, 3.0f}},
        {"a pair about its middle", {1.0f, 1.2f}, 0.5f, {0.85f, 1.35f}},
        {"the same direction", {2.0f, 2.0f, 2.0f}, 0.3f, {1.7f, 2.0f, 2.3f}},
        {"a pair that then meets a third", {0.0f, 0.1f, 0.55f}, 0.4f, {-0.1833f, 0.2167f, 0.6167f}},
        {"across the left, where the angle wraps",
         {kPi - 0.05f, -kPi + 0.05f},
         0.4f,
         {kPi - 0.2f, kPi + 0.2f}},
        {"order kept whatever the input order", {1.2f, 1.0f}, 0.5f, {1.35f, 0.85f}},
    };
    RingSpread spreader;  // one for every case, as the arrows use one every frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> angles = c.angles;
        spreader.Spread(angles, c.gap);
        ASSERT_EQ(angles.size(), c.expected.size());
        for (size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(Between(c.expected[i], angles[i]), 0.0f, 1e-3f) << i;
    }
}

TEST(RingSpread, MoreArrowsThanTheRingHoldsShareItEvenly) {
    std::vector<float> angles(8, 0.5f);
    // Eight gaps of 1.0 exceed the circle's 6.28, so each shrinks to 2 pi / 8, about 0.785.
    RingSpread().Spread(angles, 1.0f);
    for (size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::abs(Between(angles[i - 1], angles[i])), 2.0f * kPi / 8.0f, 1e-3f) << i;
}

}  // namespace
