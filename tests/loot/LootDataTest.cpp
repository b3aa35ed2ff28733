/*
 * Checks the fixed set of kinds, by name and by value, and the random draws of an integer and a
 * float range. Names and values both end up in saves, so a change to either would lose or swap
 * stored loot. The draw tests seed the generator first, which makes their counts and extremes
 * repeatable.
 */
#include "loot/LootData.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "loot/MinMaxSlider.h"
#include "loot/MinMaxSliderInt.h"
#include "platform/math/Random.h"

namespace {

using LootType = LootData::LootType;

struct KindCase {
    int32_t value;
    const char* name;
};

// Saved keys carry the names and saved strings the values, so both are checked letter for letter.
constexpr KindCase kKinds[] = {
    {0, "Brick_1"},   {1, "Tube_1"},  {2, "Coin_1"},     {3, "Key_1"},      {4, "Bomb_1"},
    {5, "Kanistr_1"}, {6, "Brick_2"}, {7, "Saw_1"},      {8, "Wrench_1"},   {9, "Battery_1"},
    {10, "Izo_1"},    {11, "Tube_2"}, {12, "Screw_1"},   {13, "Brain_1"},   {14, "Brick_3"},
    {15, "Tube_3"},   {16, "Izo_2"},  {17, "TubeBig_1"}, {18, "Crowbar_1"},
};

class LootTypeNames : public ::testing::TestWithParam<KindCase> {};

TEST_P(LootTypeNames, NameAndValueMapOntoEachOther) {
    const auto kind = static_cast<LootType>(GetParam().value);
    EXPECT_EQ(LootData::LootTypeName(kind), GetParam().name);
    EXPECT_EQ(LootData::LootTypeFromName(GetParam().name), kind);
    EXPECT_EQ(LootData::LootTypeFromValue(GetParam().value), kind);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, LootTypeNames, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LootType, HasExactlyNineteenMembersWithTheGivenValues) {
    EXPECT_EQ(LootData::kLootTypeCount, 19);
    // A kind added to the enum without a row in the table fails here, instead of going untested.
    EXPECT_EQ(std::size(kKinds), 19u);
    EXPECT_EQ(static_cast<int32_t>(LootType::Coin_1), 2);
    EXPECT_EQ(static_cast<int32_t>(LootType::Izo_1), 10);
    EXPECT_EQ(static_cast<int32_t>(LootType::TubeBig_1), 17);
    EXPECT_EQ(static_cast<int32_t>(LootType::Crowbar_1), 18);
    static_assert(std::is_same_v<std::underlying_type_t<LootType>, int32_t>);
}

TEST(LootType, NamesAreExactAndValuesBounded) {
    for (const char* name : {"coin_1", "Coin_2", "Coin_1 ", "Brick", "", "2"})
        EXPECT_FALSE(LootData::LootTypeFromName(name)) << name;
    // 4294967298 is 2 to the 32nd power plus 2. Cut to 32 bits it would pass for 2, Coin_1, so the
    // range has to be checked before narrowing.
    for (int64_t value : {-1LL, 19LL, 4294967298LL})
        EXPECT_FALSE(LootData::LootTypeFromValue(value)) << value;
    // A value outside the enum has no name and gives its decimal text instead.
    EXPECT_EQ(LootData::LootTypeName(static_cast<LootType>(19)), "19");
}

class MinMaxSliderIntDraws : public ::testing::Test {
  protected:
    void SetUp() override { Random::InitState(99); }

    static std::map<int32_t, int> Draw(int32_t minVal, int32_t maxVal, int count) {
        const MinMaxSliderInt slider{minVal, maxVal};
        std::map<int32_t, int> seen;
        for (int i = 0; i < count; ++i)
            ++seen[slider.getRandomValue()];
        return seen;
    }
};

TEST_F(MinMaxSliderIntDraws, EqualEndsAlwaysGiveThatValue) {
    EXPECT_EQ(Draw(3, 3, 200), (std::map<int32_t, int>{{3, 200}}));
}

TEST_F(MinMaxSliderIntDraws, BothEndsIncludedAndNothingBeyond) {
    const auto seen = Draw(1, 3, 3000);
    ASSERT_EQ(seen.size(), 3u);
    for (int32_t value : {1, 2, 3}) {
        ASSERT_TRUE(seen.contains(value));
        // Three equally likely values in 3000 draws come up about 1000 times each, with a standard
        // deviation near 26, so 150 leaves ample room for chance but not for a neglected end.
        EXPECT_NEAR(seen.at(value), 1000, 150) << value;
    }
}

TEST_F(MinMaxSliderIntDraws, ReversedRangeGivesTheMinimum) {
    EXPECT_EQ(Draw(5, 2, 50), (std::map<int32_t, int>{{5, 50}}));
}

TEST_F(MinMaxSliderIntDraws, TopAndBottomOfTheIntRangeDoNotOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Making the upper end exclusive by adding 1 would overflow int32_t here.
    EXPECT_EQ(Draw(kMax - 1, kMax, 400).size(), 2u);
    EXPECT_EQ(Draw(kMax, kMax, 10), (std::map<int32_t, int>{{kMax, 10}}));
    EXPECT_EQ(Draw(kMin, kMin + 1, 400).size(), 2u);
    // The full range has 2 to the 32nd power values, a count that 32 bits cannot hold. The draws
    // should hardly repeat and must reach the outer quarter on both sides.
    const auto whole = Draw(kMin, kMax, 400);
    EXPECT_GT(whole.size(), 390u);
    EXPECT_LT(whole.begin()->first, kMin / 2);
    EXPECT_GT(whole.rbegin()->first, kMax / 2);
}

TEST(MinMaxSlider, DrawsStayInsideTheRange) {
    Random::InitState(5);
    const MinMaxSlider slider{2.0f, 5.0f};
    // Each starts at the opposite end of the range, so that the draws have to move it.
    float lowest = 5.0f;
    float highest = 2.0f;
    for (int i = 0; i < 2000; ++i) {
        const float value = slider.getRandomValue();
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 5.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The outer 0.05 of a width of 3 is hit by one draw in 60, so 2000 draws all but surely reach
    // it.
    EXPECT_LT(lowest, 2.05f);
    EXPECT_GT(highest, 4.95f);
}

// The generator's first draw is exactly 0 after the first seed and exactly 1 after the second (found by
// searching the seeds once); the slider must then give exactly its ends.
TEST(MinMaxSlider, BothEndsAreReachable) {
    constexpr uint64_t kSeedOfZero = 15115159;
    constexpr uint64_t kSeedOfOne = 8280086;
    Random::InitState(kSeedOfZero);
    ASSERT_EQ(Random::value(), 0.0f) << "the generator changed: search the seeds again";
    Random::InitState(kSeedOfOne);
    ASSERT_EQ(Random::value(), 1.0f) << "the generator changed: search the seeds again";

    const MinMaxSlider slider{2.0f, 5.0f};
    // Seeded again because the check above used up the draw. A draw of 0 must give 2, and a draw
    // of 1 must give 2 + 3 = 5.
    Random::InitState(kSeedOfZero);
    EXPECT_EQ(slider.getRandomValue(), 2.0f);
    Random::InitState(kSeedOfOne);
    EXPECT_EQ(slider.getRandomValue(), 5.0f);
}

}  // namespace
