/*
 * Checks the polygon geometry behind partly filled interface images. Outline turns a shape and a
 * rectangle into one polygon, and Fill cuts that to an amount from 0 to 1 and returns a list of
 * pieces. The parameterized test compares areas, which tells how much is filled, while later tests
 * use the bounds from Low and High to tell where. y grows downwards, so the top of a rectangle is
 * its smallest y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>
#include <string>

#include "platform/ui/UIGeometry.h"

namespace {

// Adds up each piece in full, so pieces that overlap would push the total above the expected
// share.
float TotalArea(const std::vector<Polygon>& pieces) {
    float area = 0.0f;
    for (const Polygon& piece : pieces)
        area += UIGeometry::Area(piece);
    return area;
}

// Every point of every piece, for checking where a fill lies.
glm::vec2 Low(const std::vector<Polygon>& pieces) {
    // Starts far above the coordinates used here, so an empty list gives 1e9 and fails a bounds
    // check instead of passing as 0.
    glm::vec2 low(1e9f);
    for (const Polygon& piece : pieces)
        for (const glm::vec2& point : piece)
            low = glm::min(low, point);
    return low;
}

glm::vec2 High(const std::vector<Polygon>& pieces) {
    glm::vec2 high(-1e9f);
    for (const Polygon& piece : pieces)
        for (const glm::vec2& point : piece)
            high = glm::max(high, point);
    return high;
}

struct FillCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    UIImage::Shape shape;
    UIImage::FillMethod method;
    float amount;
    float expectedFraction;  // of the shape's whole area
};

class InterfaceFillAreas : public ::testing::TestWithParam<FillCase> {};

TEST_P(InterfaceFillAreas, CoverTheirShare) {
    const FillCase& c = GetParam();
    // A square, because there an eighth of a turn from the top is also an eighth of the area: a
    // triangle of 60 x 60 / 2 = 1800 out of 14400. In a long rectangle the two shares would
    // differ.
    const Rect rect{{10.0f, 20.0f}, {120.0f, 120.0f}};
    const Polygon outline = UIGeometry::Outline(c.shape, rect, 24.0f);
    const float whole = UIGeometry::Area(outline);
    ASSERT_GT(whole, 0.0f);
    for (bool reversed : {false, true}) {
        const auto pieces = UIGeometry::Fill(outline, rect, c.method, c.amount, reversed);
        // Measured against the outline's own area, so what the curves lose by being drawn with
        // straight edges cancels out. Reversing moves the fill but must not change its size.
        EXPECT_NEAR(TotalArea(pieces) / whole, c.expectedFraction, 0.01f)
            << (reversed ? "reversed" : "forward");
    }
}

// Amounts out of range go to the nearest end: 7 fills everything and -1 nothing. NaN compares
// false with both ends, so it is a case of its own and has to come out empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceFillAreas,
    ::testing::Values(
        FillCase{"RectHorizontalQuarter", UIImage::Shape::Rectangle, UIImage::FillMethod::Horizontal, 0.25f,
                 0.25f},
        FillCase{"RectVerticalHalf", UIImage::Shape::Rectangle, UIImage::FillMethod::Vertical, 0.5f, 0.5f},
        FillCase{"CircleRadialThird", UIImage::Shape::Circle, UIImage::FillMethod::Radial360, 1.0f / 3.0f,
                 1.0f / 3.0f},
        FillCase{"CircleRadialMost", UIImage::Shape::Circle, UIImage::FillMethod::Radial360, 0.9f, 0.9f},
        FillCase{"SquareRadialEighth", UIImage::Shape::Rectangle, UIImage::FillMethod::Radial360, 0.125f,
                 0.125f},
        FillCase{"RoundedHorizontalHalf", UIImage::Shape::RoundedRectangle, UIImage::FillMethod::Horizontal,
                 0.5f, 0.5f},
        FillCase{"Full", UIImage::Shape::Circle, UIImage::FillMethod::Radial360, 1.0f, 1.0f},
        FillCase{"Empty", UIImage::Shape::Rectangle, UIImage::FillMethod::Horizontal, 0.0f, 0.0f},
        FillCase{"AboveOneIsFull", UIImage::Shape::Rectangle, UIImage::FillMethod::Vertical, 7.0f, 1.0f},
        FillCase{"BelowZeroIsEmpty", UIImage::Shape::Rectangle, UIImage::FillMethod::Vertical, -1.0f, 0.0f},
        FillCase{"NotANumberIsEmpty", UIImage::Shape::Rectangle, UIImage::FillMethod::Radial360, NAN, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterfaceFill, HorizontalStartsLeftOrRight) {
    const Rect rect{{0.0f, 0.0f}, {100.0f, 10.0f}};
    const Polygon outline = UIGeometry::Outline(UIImage::Shape::Rectangle, rect, 0.0f);
    // 0.3 of 100 units is 30, so x runs from 0 to 30 forward and from 70 to 100 reversed.
    const auto forward = UIGeometry::Fill(outline, rect, UIImage::FillMethod::Horizontal, 0.3f, false);
    EXPECT_NEAR(Low(forward).x, 0.0f, 1e-4f);
    EXPECT_NEAR(High(forward).x, 30.0f, 1e-4f);
    const auto reversed = UIGeometry::Fill(outline, rect, UIImage::FillMethod::Horizontal, 0.3f, true);
    EXPECT_NEAR(Low(reversed).x, 70.0f, 1e-4f);
    EXPECT_NEAR(High(reversed).x, 100.0f, 1e-4f);
}

TEST(InterfaceFill, VerticalStartsAtTheBottomOnAYDownScreen) {
    const Rect rect{{0.0f, 0.0f}, {10.0f, 100.0f}};
    const Polygon outline = UIGeometry::Outline(UIImage::Shape::Rectangle, rect, 0.0f);
    // A quarter of 100 is 25, measured up from the bottom edge at y = 100.
    const auto pieces = UIGeometry::Fill(outline, rect, UIImage::FillMethod::Vertical, 0.25f, false);
    EXPECT_NEAR(Low(pieces).y, 75.0f, 1e-4f);
    EXPECT_NEAR(High(pieces).y, 100.0f, 1e-4f);
}

TEST(InterfaceFill, RadialQuarterIsTheTopRightClockwiseAndTopLeftReversed) {
    // Centred on the origin, so the signs tell the quarters apart: top right has x >= 0 and y <=
    // 0. The sweep starts straight up and turns right, or left when reversed.
    const Rect rect{{-50.0f, -50.0f}, {100.0f, 100.0f}};
    const Polygon outline = UIGeometry::Outline(UIImage::Shape::Rectangle, rect, 0.0f);
    const auto clockwise = UIGeometry::Fill(outline, rect, UIImage::FillMethod::Radial360, 0.25f, false);
    EXPECT_NEAR(Low(clockwise).x, 0.0f, 1e-3f);
    EXPECT_NEAR(High(clockwise).y, 0.0f, 1e-3f) << "above the centre (y down)";
    const auto anticlockwise = UIGeometry::Fill(outline, rect, UIImage::FillMethod::Radial360, 0.25f, true);
    EXPECT_NEAR(High(anticlockwise).x, 0.0f, 1e-3f);
    EXPECT_NEAR(High(anticlockwise).y, 0.0f, 1e-3f);
}

TEST(InterfaceFill, PiecesAreConvexAndClockwise) {
    const Rect rect{{0.0f, 0.0f}, {80.0f, 40.0f}};
    const Polygon outline = UIGeometry::Outline(UIImage::Shape::RoundedRectangle, rect, 12.0f);
    // 0.8 of a turn is 288 degrees, and a sector wider than 180 degrees is not convex, so this
    // fill has to come back in more than one piece.
    for (const Polygon& piece :
         UIGeometry::Fill(outline, rect, UIImage::FillMethod::Radial360, 0.8f, false)) {
        for (size_t i = 0; i < piece.size(); ++i) {
            const glm::vec2 a = piece[i], b = piece[(i + 1) % piece.size()],
                            c = piece[(i + 2) % piece.size()];
            // Cross product of the edges a-b and b-c. Going right and then down, (1, 0) and (0,
            // 1), gives +1, a right turn with y down. The small negative limit lets corners on a
            // straight line pass despite rounding.
            const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            EXPECT_GE(turn, -1e-3f) << "clockwise on a y-down screen turns right at every corner";
        }
    }
}

TEST(InterfaceFill, EmptyRectanglesHaveNoShape) {
    for (auto shape : {UIImage::Shape::Rectangle, UIImage::Shape::RoundedRectangle, UIImage::Shape::Circle}) {
        // A width of 0 is enough to leave no outline, even with a height of 30.
        EXPECT_TRUE(UIGeometry::Outline(shape, {{5.0f, 5.0f}, {0.0f, 30.0f}}, 10.0f).empty());
        EXPECT_TRUE(UIGeometry::Fill({}, {}, UIImage::FillMethod::Radial360, 0.5f, false).empty());
    }
}

TEST(InterfaceFill, CornerRadiusIsCappedByTheShortSide) {
    const Rect pill{{0.0f, 0.0f}, {100.0f, 20.0f}};
    const float area = UIGeometry::Area(UIGeometry::Outline(UIImage::Shape::RoundedRectangle, pill, 500.0f));
    // The radius of 500 is cut to 10, half the short side. That leaves a middle of 80 x 20 and two
    // half circles of radius 10, so 1600 + 314 = 1914.
    const float expected = 80.0f * 20.0f + glm::pi<float>() * 10.0f * 10.0f;
    EXPECT_NEAR(area, expected, expected * 0.01f);
}

}  // namespace
