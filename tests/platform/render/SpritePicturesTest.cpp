/*
 * Checks the signed distance to a convex polygon and the finished atlas pictures, both without a
 * window. The distance test runs on one triangle listed in either winding order, and the signs
 * must not depend on that order. The atlas test paints the pictures one by one into a small buffer
 * and judges them by their share of opaque pixels.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteShapes.h"

namespace {

struct PolygonCase {
    const char* name;
    std::vector<glm::vec2> corners;
};

class ConvexPolygonWinding : public testing::TestWithParam<PolygonCase> {};

TEST_P(ConvexPolygonWinding, InsideIsNegativeAndOutsideIsPositive) {
    const auto& corners = GetParam().corners;
    EXPECT_LT(SpriteShapes::ConvexPolygon({0.0f, 0.1f}, corners), 0.0f);
    EXPECT_NEAR(SpriteShapes::ConvexPolygon({0.0f, -0.5f}, corners), 0.0f, 1e-5f) << "on the bottom edge";
    // The bottom edge lies at y = -0.5, so a point straight below it at y = -0.7 is 0.2 outside.
    EXPECT_NEAR(SpriteShapes::ConvexPolygon({0.0f, -0.7f}, corners), 0.2f, 1e-5f);
    EXPECT_GT(SpriteShapes::ConvexPolygon({0.9f, 0.9f}, corners), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    SpriteShapes, ConvexPolygonWinding,
    testing::Values(PolygonCase{"Anticlockwise", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}}},
                    PolygonCase{"Clockwise", {{0.0f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}}),
    [](const auto& info) { return info.param.name; });

// The share of a picture's pixels that are mostly opaque.
float Coverage(int index) {
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels(kSize * kSize, 0u);
    SpriteAtlas::Paint(index, kSize, pixels.data(), kSize);
    int opaque = 0;
    for (uint32_t pixel : pixels)
        opaque += (pixel >> 24) > 128 ? 1 : 0;
    return static_cast<float>(opaque) / static_cast<float>(pixels.size());
}

TEST(SpriteAtlas, EveryPictureHasItsOwnNameAndPaintsAVisibleShape) {
    const auto& names = SpriteAtlas::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (size_t index = 0; index < names.size(); ++index) {
        const float coverage = Coverage(static_cast<int>(index));
        // Of the 1024 pixels, between 154 and 972 must be opaque to stay inside both limits.
        EXPECT_GT(coverage, 0.15f) << names[index];
        EXPECT_LT(coverage, 0.95f) << names[index] << " has no clear outline";
    }
}

}  // namespace
