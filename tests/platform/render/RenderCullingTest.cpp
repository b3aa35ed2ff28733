#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/application/Screen.h"
#include "platform/render/BoundingSphere.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewFrustum.h"

namespace {

// The default camera: at the origin looking along +z, 60 degrees high on a 540 x 960 screen, seeing
// from 0.3 to 500 units. Its left and right planes pass x = +-3.248 at z = 10, tilted 18 degrees.
constexpr float kEdgeAtDepth10 = 3.2476f;
constexpr float kEdgeCosine = 0.9510f;

// How far out of the right plane a sphere at depth 10 must sit for its surface to be `gap` beyond it.
float RightOfTheView(float radius, float gap) {
    return kEdgeAtDepth10 + (radius + gap) / kEdgeCosine;
}

TEST(ViewFrustum, TellsSpheresInViewFromThoseOutside) {
    Screen::width = 540;
    Screen::height = 960;
    Camera camera;
    const ViewFrustum frustum = ViewFrustum::Of(camera.projectionMatrix());
    struct Case {
        BoundingSphere sphere;
        bool overlaps;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{{0.0f, 0.0f, 10.0f}, 0.5f}, true, "straight ahead"},
        {{{0.0f, 0.0f, -10.0f}, 0.5f}, false, "behind"},
        {{{0.0f, 0.0f, 0.1f}, 0.1f}, false, "short of the near plane"},
        {{{0.0f, 0.0f, 0.1f}, 0.3f}, true, "reaching past the near plane"},
        {{{0.0f, 0.0f, 600.0f}, 1.0f}, false, "beyond the far plane"},
        {{{0.0f, 0.0f, 499.5f}, 1.0f}, true, "across the far plane"},
        {{{RightOfTheView(0.5f, -0.1f), 0.0f, 10.0f}, 0.5f}, true, "over the right edge"},
        {{{RightOfTheView(0.5f, 0.1f), 0.0f, 10.0f}, 0.5f}, false, "just right of the view"},
        {{{-RightOfTheView(0.5f, 0.1f), 0.0f, 10.0f}, 0.5f}, false, "just left of the view"},
        {{{0.0f, 6.5f, 10.0f}, 0.5f}, false, "above the view"},
        {{{0.0f, 5.5f, 10.0f}, 0.5f}, true, "over the top edge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.Overlaps(c.sphere), c.overlaps) << c.what;
    EXPECT_TRUE(ViewFrustum().Overlaps({{1e6f, -1e6f, 1e6f}, 0.0f})) << "no camera, no culling";
}

TEST(BoundingSphere, HoldsItsPointsAndFollowsThePlacement) {
    const BoundingSphere box =
        BoundingSphere::Around({{-1.0f, 0.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 2.0f}});
    EXPECT_EQ(box.center, glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(box.radius, std::sqrt(6.0f));

    glm::mat4 model(1.0f);
    model[0] *= 2.0f;  // stretched along x only: the sphere grows by the largest scale
    model[3] = glm::vec4(10.0f, 0.0f, 0.0f, 1.0f);
    const BoundingSphere placed = box.Placed(model);
    EXPECT_EQ(placed.center, glm::vec3(12.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(placed.radius, 2.0f * std::sqrt(6.0f));

    EXPECT_EQ(BoundingSphere::Around({}).radius, 0.0f);
}

}  // namespace
