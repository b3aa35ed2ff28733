#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/application/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/BoundingSphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ViewFrustum.h"
#include "support/SceneFixture.h"

namespace {

// The default camera: at the origin looking along +z, 60 degrees high on a 540 x 960 screen, seeing
// from 0.3 to 500 units. Its left and right planes pass x = +-3.248 at z = 10, tilted 18 degrees.
constexpr float kEdgeAtDepth10 = 3.2476f;
constexpr float kEdgeCosine = 0.9510f;

// How far out of the right plane a sphere at depth 10 must sit for its surface to be `gap` beyond it.
float RightOfTheView(float radius, float gap) {
    return kEdgeAtDepth10 + (radius + gap) / kEdgeCosine;
}

class RenderCulling : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::width = 540;
        Screen::height = 960;
    }

    const RenderList& Collect(const std::function<void(Scene&)>& fill) {
        Build([&](Scene& built) {
            built.CreateObject("Camera")->AddComponent<Camera>();
            fill(built);
        });
        list.Collect(*scene, *Camera::main());
        return list;
    }

    static GameObject* Place(Scene& built, glm::vec3 position) {
        GameObject* object = built.CreateObject("Drawn");
        object->transform.SetLocalPosition(position);
        return object;
    }

    RenderList list;
};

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

TEST_F(RenderCulling, MeshesOutOfViewAreLeftOutUnlessTheirOutlineReachesIn) {
    // A unit box's sphere has a radius of 0.866. At depth 10 one world unit spans 831 pixels, so an
    // outline of 10 pixels reaches 0.12 units out of the box.
    auto plain = std::make_shared<Material>();
    auto outlined = std::make_shared<Material>(glm::vec4(1.0f), 10.0f);
    const float beside = RightOfTheView(0.866f, 0.06f);
    const RenderList& frame = Collect([&](Scene& built) {
        Place(built, {0.0f, 0.0f, 10.0f})->AddComponent<MeshRenderer>(Shapes::Box(), plain);
        Place(built, {0.0f, 0.0f, -10.0f})->AddComponent<MeshRenderer>(Shapes::Box(), plain);
        Place(built, {beside, 0.0f, 10.0f})->AddComponent<MeshRenderer>(Shapes::Box(), plain);
        Place(built, {beside, 0.0f, 10.0f})->AddComponent<MeshRenderer>(Shapes::Box(), outlined);
    });
    ASSERT_EQ(frame.batches().size(), 2u) << "one batch of the plain box in view, one of the outlined one";
    EXPECT_EQ(frame.batches()[0].instances.size(), 1u);
    EXPECT_EQ(frame.batches()[0].instances[0].model[3].z, 10.0f);
    EXPECT_TRUE(frame.batches()[1].outlined);
}

TEST_F(RenderCulling, ShadowsAndSpritesOutOfViewAreLeftOut) {
    const RenderList& frame = Collect([&](Scene& built) {
        for (float z : {10.0f, -10.0f}) {
            Place(built, {0.0f, 0.0f, z})->AddComponent<BlobShadow>();
            Place(built, {0.0f, 0.0f, z})->AddComponent<SpriteRenderer>()->overlay = false;
            Place(built, {0.0f, 0.0f, z})->AddComponent<SpriteRenderer>()->overlay = true;
        }
    });
    ASSERT_EQ(frame.shadows().size(), 1u);
    ASSERT_EQ(frame.sprites().size(), 1u);
    ASSERT_EQ(frame.overlays().size(), 1u);
    EXPECT_EQ(frame.shadows()[0].center.z, 10.0f);
    EXPECT_EQ(frame.sprites()[0].center.z, 10.0f);
    EXPECT_EQ(frame.overlays()[0].center.z, 10.0f);
}

}  // namespace
