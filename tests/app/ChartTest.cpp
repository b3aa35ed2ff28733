/*
 * Checks the arithmetic behind chart axes, and then, by single pixels, that a drawn bar agrees
 * with that arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/ChartCanvas.h"
#include "app/ChartFrame.h"
#include "app/RangeChart.h"

namespace {

struct StepCase {
    double max;
    int count;
    double step;
};

class ChartFrameStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChartFrameStep, IsTheSmallestRoundStepThatCutsTheRangeIntoAtMostCountParts) {
    EXPECT_DOUBLE_EQ(ChartFrame::Step(GetParam().max, GetParam().count), GetParam().step);
}

// For 7 in at most 6 parts a step of 1 would make 7 parts, so the next round step, 2, is taken.
// 0.3 in 6 parts fits 0.05 exactly, where a rounding error could push the result up a step. Zero,
// NaN and infinity give no usable range and get 1.
INSTANTIATE_TEST_SUITE_P(Cases, ChartFrameStep,
                         ::testing::Values(StepCase{10.0, 5, 2.0}, StepCase{7.0, 6, 2.0},
                                           StepCase{100.0, 6, 20.0}, StepCase{2500.0, 6, 500.0},
                                           StepCase{0.3, 6, 0.05}, StepCase{9.5, 1, 10.0},
                                           StepCase{0.0, 6, 1.0},
                                           StepCase{std::numeric_limits<double>::quiet_NaN(), 6, 1.0},
                                           StepCase{std::numeric_limits<double>::infinity(), 6, 1.0}));

bool SameColour(ChartCanvas::Colour a, ChartCanvas::Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// One category whose seeds took 2, 3 and 8 minutes, on an axis up to 8: the bar runs from 2 to 8 up the
// middle of the plot with its median mark at 3, and nothing is drawn above 8 or below 2.
TEST(RangeChart, DrawsTheSpreadWhereItsValuesFallOnTheAxis) {
    constexpr ChartCanvas::Colour kBar{10, 120, 200};
    const ChartCanvas canvas =
        RangeChart::Draw("t", "minutes", {"1"}, {{"minutes", kBar, {Spread{2.0, 3.0, 8.0, 3}}}});
    ChartCanvas probe(canvas.width(), canvas.height(), {255, 255, 255});
    // A second frame with the same size, labels and ranges gives the positions to probe, without
    // fixed pixel numbers here. The 8.0 has to agree with the axis top that Draw picks for these
    // values.
    const ChartFrame frame(probe, "t", "minutes", 1.0, 8.0);
    const int centre = static_cast<int>(std::lround(frame.X(0.5)));
    const auto at = [&](double value, int dx = 0) {
        return canvas.Pixel(centre + dx, static_cast<int>(std::lround(frame.Y(value))));
    };
    EXPECT_TRUE(SameColour(at(2.0), kBar));
    EXPECT_TRUE(SameColour(at(5.0), kBar));
    EXPECT_TRUE(SameColour(at(8.0), kBar));
    EXPECT_TRUE(SameColour(at(3.0, 6), kBar)) << "the median mark is wider than the bar";
    EXPECT_FALSE(SameColour(at(5.0, 6), kBar));
    EXPECT_FALSE(SameColour(at(1.0), kBar));
    // A twentieth of the axis above its top, at 8.4.
    EXPECT_FALSE(SameColour(at(8.0 + 8.0 / 20), kBar));
}

}  // namespace
