/*
 * Plays vibration patterns by advancing time by hand and reads back the rumble time requested so
 * far. The player's state is shared by the process, so the fixture cancels and clears it before
 * each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/services/Vibrator.h"

namespace {

class VibratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Vibrator::Cancel();
        Vibrator::ResetRecord();
    }
};

TEST_F(VibratorTest, APatternAlternatesPausesAndRumblesAndEnds) {
    // Pause to 100 ms, rumble to 300, pause to 350, rumble to 650. A rumble counts in full once it
    // starts, so 150 ms gives 200, 360 ms gives 500, and 660 ms is past the end.
    const std::array<int64_t, 4> pattern{100, 200, 50, 300};
    Vibrator::Vibrate(pattern, -1);
    EXPECT_EQ(Vibrator::requestedMilliseconds(), 0) << "it starts with a pause";
    Vibrator::Advance(0.15);
    EXPECT_EQ(Vibrator::requestedMilliseconds(), 200);
    Vibrator::Advance(0.21);
    EXPECT_EQ(Vibrator::requestedMilliseconds(), 500);
    EXPECT_TRUE(Vibrator::patternPlaying());
    Vibrator::Advance(0.3);
    EXPECT_FALSE(Vibrator::patternPlaying());
}

TEST_F(VibratorTest, ARepeatingPatternStartsOverAtItsRepeatIndexUntilCancelled) {
    const std::array<int64_t, 2> pattern{100, 100};
    Vibrator::Vibrate(pattern, 0);
    for (int frame = 0; frame < 60; ++frame)
        Vibrator::Advance(1.0 / 60.0);
    // In one second, rumbles start at 100, 300, 500, 700 and 900 ms, which makes 5 x 100.
    EXPECT_EQ(Vibrator::requestedMilliseconds(), 500);
    EXPECT_TRUE(Vibrator::patternPlaying());
    Vibrator::Cancel();
    EXPECT_FALSE(Vibrator::patternPlaying());
}

TEST_F(VibratorTest, APatternOfZeroLengthsDoesNotHangAndOutOfRangeRepeatsPlayOnce) {
    const std::array<int64_t, 3> zeros{0, 0, 0};
    Vibrator::Vibrate(zeros, 1);
    Vibrator::Advance(1.0);
    EXPECT_TRUE(Vibrator::patternPlaying()) << "it comes back from a frame and repeats";
    EXPECT_EQ(Vibrator::requestedMilliseconds(), 0);
    const std::array<int64_t, 2> once{0, -40};
    Vibrator::Vibrate(once, 7);
    Vibrator::Advance(0.01);
    EXPECT_FALSE(Vibrator::patternPlaying());
}

}  // namespace
