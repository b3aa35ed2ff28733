/*
 * Checks the Random functions for repeatable sequences, exact bounds and even spread. Their draws
 * come from one shared generator, so each call moves the sequence on and the order of calls
 * matters. The fixture seeds it before each test, which keeps results independent of the tests
 * that ran earlier. Some tests compare exact numbers, while others count thousands of draws and
 * allow a margin around the expected share.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <set>
#include <vector>

#include "platform/math/Random.h"

namespace {

// One of each kind of draw, so that a sequence covers every mapping.
std::vector<float> MixedDraws(int rounds) {
    std::vector<float> draws;
    for (int i = 0; i < rounds; ++i) {
        draws.push_back(Random::value());
        draws.push_back(Random::Range(-5.0f, 5.0f));
        // Integers below 1000 fit a float exactly, so the cast cannot hide a difference between
        // two sequences.
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::insideUnitCircle().x);
        draws.push_back(Random::onUnitSphere().z);
        draws.push_back(Random::rotationUniform().w);
    }
    return draws;
}

// The fixed seed makes the statistical tests repeatable: their counts come out the same on each
// run until the generator or a mapping changes.
class RandomTest : public testing::Test {
  protected:
    void SetUp() override { Random::InitState(20240611); }
};

}  // namespace

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(7);
    const std::vector<float> first = MixedDraws(50);
    Random::InitState(7);
    // The floats are compared exactly, 300 of them for 50 rounds. The seed has to be set again
    // first, since the first batch has moved the generator on.
    EXPECT_EQ(MixedDraws(50), first);
    Random::InitState(8);
    EXPECT_NE(MixedDraws(50), first);
}

TEST_F(RandomTest, IntegerDrawsFollowTheReferenceGenerator) {
    // xoshiro256** with splitmix64 seeding, as published by Blackman and Vigna; a span of 2^30 needs no
    // redraws, so each draw is the low 30 bits of one output.
    struct Case {
        uint64_t seed;
        std::array<int, 4> expected;
    };
    const Case cases[] = {{0, {192279220, 156648746, 154396384, 640494892}},
                          {42, {204392214, 756103806, 971282849, 62087329}}};
    for (const Case& c : cases) {
        Random::InitState(c.seed);
        for (int expected : c.expected) {
            // The four numbers are successive draws after a single seeding, so they fix the
            // seeding, the generator and the mapping to a range together. Changing any of these
            // changes what existing seeds produce.
            EXPECT_EQ(Random::Range(0, 1 << 30), expected) << "seed " << c.seed;
        }
    }
}

TEST_F(RandomTest, ValueMapsTheLowestAndHighestBitsOntoBothEnds) {
    EXPECT_EQ(Random::ValueFromBits(0), 0.0f);
    EXPECT_EQ(Random::ValueFromBits(~uint64_t{0}), 1.0f);
    EXPECT_EQ(Random::ValueFromBits((uint64_t{1} << 40) - 1), 0.0f);  // only the top 24 bits count
    EXPECT_GT(Random::ValueFromBits(uint64_t{1} << 40), 0.0f);
    // Subtracting 2^40 lowers the top 24 bits by one step, which must already fall short of 1.
    EXPECT_LT(Random::ValueFromBits(~uint64_t{0} - (uint64_t{1} << 40)), 1.0f);
    // The top bit alone is 2^23 out of 2^24 - 1 steps, about 0.50000003, hence a tolerance instead
    // of equality.
    EXPECT_NEAR(Random::ValueFromBits(uint64_t{1} << 63), 0.5f, 1e-7f);
}

TEST_F(RandomTest, FloatRangeReachesBothEndsOfATinyRange) {
    // Only two floats lie in [1, next float after 1], so both ends must turn up and nothing else.
    const float low = 1.0f;
    const float high = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(low, high));
    }
    EXPECT_EQ(seen, (std::set<float>{low, high}));

    std::set<float> reversed;
    for (int i = 0; i < 200; ++i) {
        // The negated bounds swap places so that the lower one still comes first.
        reversed.insert(Random::Range(-high, -low));
    }
    EXPECT_EQ(reversed, (std::set<float>{-high, -low}));
}

TEST_F(RandomTest, FloatRangeStaysInsideAndSpreadsEvenly) {
    constexpr int kDraws = 20000;
    double sum = 0.0;
    int belowMiddle = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The bounds are passed in reverse, and the draw must still lie between -1 and 3, with its
        // middle at 1.
        const float draw = Random::Range(3.0f, -1.0f);
        ASSERT_GE(draw, -1.0f);
        ASSERT_LE(draw, 3.0f);
        sum += draw;
        belowMiddle += draw < 1.0f ? 1 : 0;
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_NEAR(sum / kDraws, 1.0, 0.05);
    // Half of 20000 draws is 10000, with 400 allowed either way. That is more than five standard
    // deviations, so an even spread passes comfortably while a lopsided one does not.
    EXPECT_NEAR(belowMiddle, kDraws / 2, kDraws / 50);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, IntegerRangeCoversEveryValueAndNeverTheUpperBound) {
    struct Case {
        int min, maxExclusive;
    };
    for (const Case& c : {Case{0, 5}, Case{-3, 2}, Case{7, 8}}) {
        const int span = c.maxExclusive - c.min;
        std::vector<int> counts(span, 0);
        const int draws = 2000 * span;
        for (int i = 0; i < draws; ++i) {
            const int draw = Random::Range(c.min, c.maxExclusive);
            // These assertions must come before the count, because a draw outside the range would
            // index past the vector; on failure they leave the test.
            ASSERT_GE(draw, c.min);
            ASSERT_LT(draw, c.maxExclusive);
            ++counts[draw - c.min];
        }
        for (int count : counts) {
            // There are 2000 draws per value in the range, so each count should be near 2000
            // whatever the span. The range 7..8 holds the single value 7.
            EXPECT_NEAR(count, 2000, 200) << "range " << c.min << ".." << c.maxExclusive;
        }
    }
}

TEST_F(RandomTest, IntegerRangeHandlesEmptyAndExtremeBounds) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed integer bounds count as empty and return the first argument, unlike the float
    // version, which accepts them in either order.
    EXPECT_EQ(Random::Range(5, 2), 5);
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, which does not fit an int, so the range arithmetic has to be
        // unsigned or wider.
        const int draw = Random::Range(kLowest, kHighest);
        EXPECT_LT(draw, kHighest);
        sawNegative |= draw < 0;
        sawPositive |= draw > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST_F(RandomTest, PointsLieInTheirShapesAndFillThem) {
    glm::vec3 directionSum(0.0f);
    int circleQuadrants = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec2 inCircle = Random::insideUnitCircle();
        ASSERT_LE(glm::length(inCircle), 1.0f + 1e-6f);
        // Each quadrant gets a number from 0 to 3 and sets that bit; a point with x negative and y
        // positive sets bit 1. All four bits must be set at the end.
        circleQuadrants |= 1 << ((inCircle.x < 0 ? 1 : 0) + (inCircle.y < 0 ? 2 : 0));

        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);

        const glm::vec3 direction = Random::onUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1.0f, 1e-6f);
        directionSum += direction;

        const glm::quat rotation = Random::rotationUniform();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
    }
    EXPECT_EQ(circleQuadrants, 0b1111);
    // Evenly spread directions cancel out. The sum of 4000 random unit vectors is about 63 long,
    // so the average is near 0.016, well under the limit.
    EXPECT_LT(glm::length(directionSum / 4000.0f), 0.05f);
}

TEST_F(RandomTest, PointsInsideTheDiscAreSpreadByArea) {
    // Uniform by area: a quarter of the points fall within half the radius.
    constexpr int kDraws = 8000;
    int inner = 0;
    for (int i = 0; i < kDraws; ++i) {
        inner += glm::length(Random::insideUnitCircle()) < 0.5f ? 1 : 0;
    }
    // Drawing the radius evenly would crowd the centre and put about 4000 points in here instead
    // of 2000.
    EXPECT_NEAR(inner, kDraws / 4, kDraws / 50);
}
