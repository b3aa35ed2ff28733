/*
 * Checks what a scene turns into for drawing: batches of mesh instances, sprites, overlays and
 * blob shadows. The tests fill a scene through the fixture, which adds a camera first, collect it
 * into a RenderList and then inspect counts, order and instance data. The camera stays at the
 * origin looking along +z, so an object's z is its depth. Tests that rely on pixel sizes set
 * Screen before collecting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/application/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SceneFixture.h"

namespace {

class RenderBatch : public SceneFixture {
  protected:
    // A scene with a camera and whatever `fill` adds; returns the frame's render list.
    const RenderList& Collect(const std::function<void(Scene&)>& fill) {
        Build([&](Scene& built) {
            // No tag is set here, so Camera::main() finds this camera through its fallback for
            // untagged ones. It has to exist before Collect dereferences that result.
            built.CreateObject("Camera")->AddComponent<Camera>();
            fill(built);
        });
        list.Collect(*scene, *Camera::main());
        return list;
    }

    static MeshRenderer* AddRenderer(Scene& built, std::shared_ptr<const Mesh> mesh,
                                     std::shared_ptr<Material> material,
                                     glm::vec3 position = glm::vec3(0.0f)) {
        GameObject* object = built.CreateObject("Drawn");
        object->transform.SetLocalPosition(position);
        return object->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    // Collect returns a reference to this member, so a test can go on reading the result after the
    // call.
    RenderList list;
};

// All 500 objects share one mesh, one material and the depth 20, so neither mesh, outline nor
// detail level gives a reason to split them.
TEST_F(RenderBatch, ManyIdenticalObjectsShareOneBatch) {
    auto coin = std::make_shared<Material>(glm::vec4(1.0f, 0.8f, 0.2f, 1.0f), 2.0f);
    const RenderList& frame = Collect([&](Scene& built) {
        // A row across the view, 20 units ahead of the camera.
        for (int i = 0; i < 500; ++i)
            AddRenderer(built, Shapes::Cylinder(), coin,
                        glm::vec3(static_cast<float>(i) * 0.01f, 0.0f, 20.0f));
    });
    ASSERT_EQ(frame.batches().size(), 1u);
    EXPECT_EQ(frame.batches()[0].instances.size(), 500u);
    EXPECT_EQ(frame.batches()[0].instances[123].model[3], glm::vec4(123.0f * 0.01f, 0.0f, 20.0f, 1.0f));
}

TEST_F(RenderBatch, ARenderersMeshIsReadAfterItsBeforeCollectHookRan) {
    const RenderList& frame = Collect([&](Scene& built) {
        MeshRenderer* renderer = AddRenderer(built, Shapes::Box(), std::make_shared<Material>());
        // The renderer starts with a box and the hook swaps in a sphere during collection. If the
        // mesh were read before the hook ran, the batch would still hold the box.
        renderer->beforeCollect = [renderer] { renderer->mesh = Shapes::Sphere(); };
    });
    ASSERT_EQ(frame.batches().size(), 1u);
    EXPECT_EQ(frame.batches()[0].mesh, Shapes::Sphere());
}

TEST_F(RenderBatch, ColoursTravelWithInstancesSoDifferentMaterialsStillBatch) {
    auto red = std::make_shared<Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    auto blue = std::make_shared<Material>(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    const RenderList& frame = Collect([&](Scene& built) {
        AddRenderer(built, Shapes::Box(), red);
        AddRenderer(built, Shapes::Box(), blue);
    });
    ASSERT_EQ(frame.batches().size(), 1u);
    EXPECT_EQ(frame.batches()[0].instances[0].color, red->color);
    EXPECT_EQ(frame.batches()[0].instances[1].color, blue->color);
}

// The two plain boxes share the first batch, the sphere takes the second for its mesh, the outline
// width of 3 makes the third and the alpha of 0.5 the fourth: 2 + 1 + 1 + 1 = 5 instances in 4
// batches.
TEST_F(RenderBatch, SplitsByMeshTransparencyAndOutline) {
    auto plain = std::make_shared<Material>();
    auto outlined = std::make_shared<Material>(glm::vec4(1.0f), 3.0f);
    auto glass = std::make_shared<Material>(glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    const RenderList& frame = Collect([&](Scene& built) {
        AddRenderer(built, Shapes::Box(), plain);
        AddRenderer(built, Shapes::Box(), plain);
        AddRenderer(built, Shapes::Sphere(), plain);
        AddRenderer(built, Shapes::Box(), outlined);
        AddRenderer(built, Shapes::Box(), glass);
    });
    ASSERT_EQ(frame.batches().size(), 4u);
    EXPECT_EQ(frame.batches()[0].instances.size(), 2u);
    EXPECT_TRUE(frame.batches()[2].outlined);
    EXPECT_TRUE(frame.batches()[3].transparent);
    EXPECT_EQ(frame.meshInstanceCount(), 5u);
}

TEST_F(RenderBatch, RoundShapesSmallOnScreenUseTheirCoarserVersions) {
    auto plain = std::make_shared<Material>();
    const Shapes::DetailLevels* sphere = Shapes::DetailLevelsOf(Shapes::Sphere().get());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(Shapes::DetailLevelsOf(Shapes::Box().get()), nullptr) << "a box has nothing to spare";
    // A 60-degree camera on a 960-pixel-high screen shows a unit sphere 831 / depth pixels across.
    Screen::width = 540;
    Screen::height = 960;
    const RenderList& frame = Collect([&](Scene& built) {
        // The sizes come to about 415, 55, 2.1 and 2.0 pixels: full, medium and twice coarse. The
        // last two land in one batch, so the level has to be chosen before instances are grouped.
        for (float depth : {2.0f, 15.0f, 400.0f, 410.0f})
            AddRenderer(built, Shapes::Sphere(), plain, {0.0f, 0.0f, depth});
    });
    ASSERT_EQ(frame.batches().size(), 3u);
    EXPECT_EQ(frame.batches()[0].mesh, sphere->full);
    EXPECT_EQ(frame.batches()[1].mesh, sphere->medium);
    EXPECT_EQ(frame.batches()[2].mesh, sphere->coarse);
    EXPECT_EQ(frame.batches()[2].instances.size(), 2u);
    EXPECT_LT(sphere->coarse->indices.size(), sphere->medium->indices.size());
    EXPECT_LT(sphere->medium->indices.size(), sphere->full->indices.size());
}

TEST_F(RenderBatch, MaterialPropertiesReachTheInstance) {
    auto bar = std::make_shared<Material>(glm::vec4(1.0f), 2.5f);
    bar->SetFloat(Material::kFillAmount, 0.25f);
    bar->SetFloat(Material::kEmission, 0.5f);
    bar->SetFloat(Material::kAlpha, 0.5f);
    const RenderList& frame = Collect([&](Scene& built) { AddRenderer(built, Shapes::Quad(), bar); });
    ASSERT_EQ(frame.batches().size(), 1u);
    const MeshInstance& instance = frame.batches()[0].instances[0];
    // Fill amount, emission and outline width sit in x, y and z. The 2.5 is the second constructor
    // argument of the material, not a property set by name.
    EXPECT_EQ(instance.params, glm::vec4(0.25f, 0.5f, 2.5f, 0.0f));
    EXPECT_FLOAT_EQ(instance.color.a, 0.5f);
    EXPECT_TRUE(frame.batches()[0].transparent);
}

// Each renderer here is left out for a reason of its own; a visible box with the plain material
// would otherwise give a batch.
TEST_F(RenderBatch, HiddenDisabledEmptyAndInvisibleDrawNothing) {
    auto plain = std::make_shared<Material>();
    auto invisible = std::make_shared<Material>(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    const RenderList& frame = Collect([&](Scene& built) {
        GameObject* parent = built.CreateObject("Hidden");
        parent->SetActive(false);
        built.CreateObject("Child", parent)->AddComponent<MeshRenderer>(Shapes::Box(), plain);
        AddRenderer(built, Shapes::Box(), plain)->SetEnabled(false);
        AddRenderer(built, std::make_shared<const Mesh>(), plain);
        AddRenderer(built, nullptr, plain);
        AddRenderer(built, Shapes::Box(), invisible);
        Mesh broken;
        broken.vertices = {glm::vec3(0.0f)};
        // Index 5 points past the single vertex, and two indices do not make a triangle, so this
        // mesh must not reach a batch.
        broken.indices = {0, 5};
        AddRenderer(built, std::make_shared<const Mesh>(broken), plain);
    });
    EXPECT_TRUE(frame.batches().empty());
}

TEST_F(RenderBatch, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
    Collect([&](Scene& built) {
        first = AddRenderer(built, Shapes::Quad(), shared);
        second = AddRenderer(built, Shapes::Quad(), shared);
    });
    // The first call to material() gives this renderer its own copy and points sharedMaterial at
    // it. The fill amount lands in that copy, so the second renderer and the original material
    // stay as they were.
    first->material().SetFloat(Material::kFillAmount, 0.3f);
    EXPECT_NE(first->sharedMaterial, shared);
    EXPECT_EQ(second->sharedMaterial, shared);
    EXPECT_FALSE(shared->HasProperty(Material::kFillAmount));
    // Comparing addresses shows that a later call returns the same copy, so a reference kept from
    // an earlier call still reaches the material in use.
    EXPECT_EQ(&first->material(), first->sharedMaterial.get()) << "the copy is made once";
}

TEST_F(RenderBatch, SpritesFaceTheCameraAndComeFarToNear) {
    const RenderList& frame = Collect([&](Scene& built) {
        // These depths are in neither rising nor falling order, so creation order cannot pass for
        // sorting: 3, 9, 5 must come out as 9, 5, 3. Blended sprites need the far ones drawn
        // first.
        for (float depth : {3.0f, 9.0f, 5.0f}) {
            GameObject* object = built.CreateObject("Sprite");
            object->transform.SetLocalPosition({0.0f, 0.0f, depth});
            object->AddComponent<SpriteRenderer>()->size = {2.0f, 4.0f};
        }
    });
    ASSERT_EQ(frame.sprites().size(), 3u);
    EXPECT_EQ(frame.sprites()[0].center.z, 9.0f);
    EXPECT_EQ(frame.sprites()[2].center.z, 3.0f);
    // The axes are half extents: a size of 2 by 4 gives 1 along x and 2 along y. They match the
    // world axes because the camera is not turned.
    EXPECT_EQ(frame.sprites()[0].axisX, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(frame.sprites()[0].axisY, glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(RenderBatch, BlobShadowLiesOnTheGroundAndFadesWithHeight) {
    const RenderList& frame = Collect([&](Scene& built) {
        // With a fade height of 3, the heights 0 and 1.5 leave a shadow and 5 does not; the one at
        // 1.5 must be the fainter of the two.
        for (float height : {0.0f, 1.5f, 5.0f}) {
            GameObject* object = built.CreateObject("Flyer");
            object->transform.SetLocalPosition({1.0f, height, 2.0f});
            object->AddComponent<BlobShadow>()->fadeHeight = 3.0f;
        }
    });
    ASSERT_EQ(frame.shadows().size(), 2u) << "the one 5 units up is past its fade height";
    EXPECT_NEAR(frame.shadows()[0].center.y, 0.0f, 0.05f);
    EXPECT_EQ(frame.shadows()[0].center.x, 1.0f);
    EXPECT_GT(frame.shadows()[0].color.a, frame.shadows()[1].color.a);
    EXPECT_EQ(frame.shadows()[0].axisY.y, 0.0f) << "flat on the ground";
}

TEST_F(RenderBatch, MeshesOutOfViewAreLeftOutUnlessTheirOutlineReachesIn) {
    // A unit box's sphere has a radius of 0.866. At depth 10 one world unit spans 831 pixels, so an
    // outline of 10 pixels reaches 0.12 units out of the box.
    Screen::width = 540;
    Screen::height = 960;
    auto plain = std::make_shared<Material>();
    auto outlined = std::make_shared<Material>(glm::vec4(1.0f), 10.0f);
    // Beside the right edge of the view at depth 10: its surface 0.06 units beyond the edge's plane,
    // which leans 18 degrees and passes x = 3.248.
    const float beside = 3.2476f + (0.866f + 0.06f) / 0.9510f;
    const RenderList& frame = Collect([&](Scene& built) {
        // The boxes are, in order: in view, behind the camera, beside the view without an outline,
        // and at that same place with one. The outline's reach of 0.12 exceeds the gap of 0.06, so
        // the fourth is kept while the third is dropped.
        AddRenderer(built, Shapes::Box(), plain, {0.0f, 0.0f, 10.0f});
        AddRenderer(built, Shapes::Box(), plain, {0.0f, 0.0f, -10.0f});
        AddRenderer(built, Shapes::Box(), plain, {beside, 0.0f, 10.0f});
        AddRenderer(built, Shapes::Box(), outlined, {beside, 0.0f, 10.0f});
    });
    ASSERT_EQ(frame.batches().size(), 2u) << "one batch of the plain box in view, one of the outlined one";
    EXPECT_EQ(frame.batches()[0].instances.size(), 1u);
    EXPECT_EQ(frame.batches()[0].instances[0].model[3].z, 10.0f);
    EXPECT_TRUE(frame.batches()[1].outlined);
}

TEST_F(RenderBatch, ShadowsAndSpritesOutOfViewAreLeftOut) {
    const RenderList& frame = Collect([&](Scene& built) {
        for (float z : {10.0f, -10.0f}) {
            // Each depth gets a plain sprite with a shadow and an overlay sprite without one. That
            // makes two candidates for each of the three lists, and the one at z = -10 must drop
            // out of each, overlays included.
            for (bool overlay : {false, true}) {
                GameObject* object = built.CreateObject("Sprite");
                object->transform.SetLocalPosition({0.0f, 0.0f, z});
                object->AddComponent<SpriteRenderer>()->overlay = overlay;
                if (!overlay)
                    object->AddComponent<BlobShadow>();
            }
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
