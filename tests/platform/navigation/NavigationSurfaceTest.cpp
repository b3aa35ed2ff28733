/*
 * Checks how colliders become triangles and how a surface turns those into the mesh in use. The
 * geometry tests call the collector directly on a small tree of objects and look at corners,
 * facing and triangle counts, with no mesh built. The surface tests run whole rebuilds and probe
 * the result with point samples and paths. A rebuild started by UpdateNavMesh takes effect during
 * a later frame, so those tests must run frames before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshGeometryCollector.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

struct Bounds {
    // Starts inside out, so the first corner replaces both ends. Geometry without triangles leaves
    // min above max.
    glm::vec3 min{1e9f}, max{-1e9f};
};

// Goes through two flat arrays: three indices to a triangle, three floats to a vertex. Corner 1 of
// triangle 2 reads triangles[7]; if that holds 5, the position starts at vertices[15].
glm::vec3 Corner(const NavMeshGeometry& geometry, int triangle, int corner) {
    const int vertex = geometry.triangles[triangle * 3 + corner];
    return {geometry.vertices[vertex * 3], geometry.vertices[vertex * 3 + 1],
            geometry.vertices[vertex * 3 + 2]};
}

// The cross product of two edges, whose direction follows the winding of the corners. Its length
// is twice the triangle's area, so it must be normalized before a component is compared with a
// fixed number.
glm::vec3 Facing(const NavMeshGeometry& geometry, int triangle) {
    const glm::vec3 a = Corner(geometry, triangle, 0);
    return glm::cross(Corner(geometry, triangle, 1) - a, Corner(geometry, triangle, 2) - a);
}

// Visits the corners the triangles refer to and not the whole vertex array, so vertices no
// triangle uses do not widen the result.
Bounds BoundsOf(const NavMeshGeometry& geometry) {
    Bounds bounds;
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        for (int c = 0; c < 3; ++c) {
            bounds.min = glm::min(bounds.min, Corner(geometry, t, c));
            bounds.max = glm::max(bounds.max, Corner(geometry, t, c));
        }
    }
    return bounds;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Geometry gathered from objects below a root, built without a navigation mesh.
class NavigationGeometry : public SceneFixture {
  protected:
    // Sets root before the layout runs, so that Collect has its starting object and the layout can
    // hang colliders below it.
    void Make(const std::function<void(Scene&, GameObject& root)>& layout) {
        Build([this, layout](Scene& s) {
            root = s.CreateObject("root");
            layout(s, *root);
        });
    }
    NavMeshGeometry Collect(LayerMask layerMask = LayerMask::Everything) const {
        return NavMeshGeometryCollector::Collect(*root, layerMask);
    }

    GameObject* root = nullptr;
};

TEST_F(NavigationGeometry, ABoxIsTwelveOutwardTrianglesAtItsWorldCorners) {
    Make([](Scene& s, GameObject& r) {
        r.transform.SetPosition({10, 0, 0});
        r.transform.SetEulerAngles({0, 90, 0});
        GameObject* box = s.CreateObject("box", &r);
        box->transform.SetLocalScale({2, 1, 1});
        auto* collider = box->AddComponent<BoxCollider>();
        collider->SetCenter({0, 1, 0});
        collider->SetSize({1, 2, 3});
    });
    const NavMeshGeometry geometry = Collect();
    ASSERT_EQ(geometry.triangleCount(), 12);
    // Local x (scaled to 2) turns onto world -z and local z onto world x.
    const Bounds bounds = BoundsOf(geometry);
    // The depth of 3 gives x = 10 ± 1.5, and the width of 1 scaled to 2 gives z = ± 1. The
    // collider's center at height 1 with a size of 2 gives y from 0 to 2.
    ExpectNear(bounds.min, {8.5f, 0, -1});
    ExpectNear(bounds.max, {11.5f, 2, 1});
    const glm::vec3 center{10, 1, 0};
    int facingUp = 0;
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        const glm::vec3 middle =
            (Corner(geometry, t, 0) + Corner(geometry, t, 1) + Corner(geometry, t, 2)) / 3.0f;
        // A box is convex, so a triangle faces outwards exactly when its normal points the same
        // way as the line from the box's center to the triangle.
        EXPECT_GT(glm::dot(Facing(geometry, t), middle - center), 0.0f)
            << "triangle " << t << " faces inwards";
        facingUp += glm::normalize(Facing(geometry, t)).y > 0.99f ? 1 : 0;
    }
    // The two triangles of the top face. A flipped or missing one would leave no ground to walk on
    // there.
    EXPECT_EQ(facingUp, 2);
}

TEST_F(NavigationGeometry, SpheresAndCapsulesBecomeTheirBoundingBoxes) {
    Make([](Scene& s, GameObject& r) {
        GameObject* ball = s.CreateObject("ball", &r);
        ball->transform.SetPosition({0, 1, 0});
        ball->transform.SetLocalScale({1, 3, 1});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        GameObject* pill = s.CreateObject("pill", &r);
        pill->transform.SetPosition({10, 0, 0});
        auto* capsule = pill->AddComponent<CapsuleCollider>();
        capsule->SetDirection(0);
        capsule->SetRadius(0.5f);
        capsule->SetHeight(4.0f);
    });
    const NavMeshGeometry geometry = Collect();
    ASSERT_EQ(geometry.triangleCount(), 24);
    // Splits the result by object: 12 triangles of 3 indices make 36 for the ball, which was
    // created first, and the rest belong to the pill. Both keep the full vertex array because
    // their indices count from its start.
    NavMeshGeometry ball, pill;
    ball.vertices = pill.vertices = geometry.vertices;
    ball.triangles.assign(geometry.triangles.begin(), geometry.triangles.begin() + 36);
    pill.triangles.assign(geometry.triangles.begin() + 36, geometry.triangles.end());
    // A sphere takes the largest scale in every direction.
    ExpectNear(BoundsOf(ball).min, {-1.5f, -0.5f, -1.5f});
    // The radius of 0.5 times the largest scale of 3 is 1.5, so around a center at y = 1 the box
    // reaches from -0.5 to 2.5.
    ExpectNear(BoundsOf(ball).max, {1.5f, 2.5f, 1.5f});
    // Direction 0 lays the capsule along x. Its height of 4 includes the round ends, which gives
    // 10 ± 2, and the radius alone sets the other two axes.
    ExpectNear(BoundsOf(pill).min, {8, -0.5f, -0.5f});
    ExpectNear(BoundsOf(pill).max, {12, 0.5f, 0.5f});
}

TEST_F(NavigationGeometry, MeshCollidersGiveTheirTrianglesFrontUpByTheirNormals) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 0, 5}};
    mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 1, 0, 1, 7};  // both windings, then an index out of range
    Make([&](Scene& s, GameObject& r) {
        GameObject* ramp = s.CreateObject("ramp", &r);
        ramp->transform.SetPosition({0, 2, 0});
        ramp->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        // A mesh collider without a mesh must add nothing and must not stop the collection.
        s.CreateObject("empty", &r)->AddComponent<MeshCollider>();
    });
    const NavMeshGeometry geometry = Collect();
    // Of the three triangles the one with index 7 is dropped, as there are only four vertices. The
    // other two have opposite windings, and both must come out facing up as their normals do.
    ASSERT_EQ(geometry.triangleCount(), 2);
    for (int t = 0; t < 2; ++t) {
        EXPECT_GT(Facing(geometry, t).y, 0.0f);
        EXPECT_FLOAT_EQ(Corner(geometry, t, 0).y, 2.0f);
    }
}

// One way to keep a collider out: a change made to the wall, a mask given to the collector, or
// both.
struct ExclusionCase {
    const char* name;
    std::function<void(GameObject& wall, BoxCollider& collider)> change;
    // A set bit lets that layer in. ~(1u << 3) clears only bit 3, the wall's layer, so the wall
    // drops out without being changed.
    LayerMask layerMask;
};

class NavigationGeometryExclusion : public NavigationGeometry,
                                    public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(NavigationGeometryExclusion, LeavesTheColliderOut) {
    BoxCollider* wallCollider = nullptr;
    GameObject* wall = nullptr;
    Make([&](Scene& s, GameObject& r) {
        s.CreateObject("floor", &r)->AddComponent<BoxCollider>();
        wall = s.CreateObject("wall", &r);
        wall->SetLayer(3);
        wallCollider = wall->AddComponent<BoxCollider>();
        s.CreateObject("outside")->AddComponent<BoxCollider>();  // not below the root: never counted
    });
    // Floor and wall give 12 triangles each. Counting both first proves that the wall was there to
    // be left out; 12 afterwards means the floor alone remains.
    ASSERT_EQ(Collect().triangleCount(), 24);
    GetParam().change(*wall, *wallCollider);
    EXPECT_EQ(Collect(GetParam().layerMask).triangleCount(), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, NavigationGeometryExclusion,
    ::testing::Values(
        ExclusionCase{"Trigger", [](GameObject&, BoxCollider& c) { c.SetIsTrigger(true); }, 0xFFFFFFFFu},
        ExclusionCase{"Disabled", [](GameObject&, BoxCollider& c) { c.SetEnabled(false); }, 0xFFFFFFFFu},
        ExclusionCase{"HiddenObject", [](GameObject& w, BoxCollider&) { w.SetActive(false); }, 0xFFFFFFFFu},
        ExclusionCase{"LayerOutsideTheMask", [](GameObject&, BoxCollider&) {}, ~(1u << 3)}),
    [](const auto& info) { return info.param.name; });

class NavigationSurface : public NavigationFixture {};

TEST_F(NavigationSurface, TheOperationIsDoneOnlyOnceTheNewMeshIsInUse) {
    BuildWorld();
    const auto operation = surface->UpdateNavMesh();
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());  // however fast the worker, the swap waits for a frame
    int frames = 0;
    // Until the operation reports done, no mesh may answer a query; once it does, the very next
    // query must succeed.
    while (!operation->isDone() && frames++ < kRebuildFrameLimit) {
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
        RunPacedFrame();
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
}

TEST_F(NavigationSurface, AWallHiddenBeforeTheRebuildNoLongerCutsTheMesh) {
    GameObject* crate = nullptr;
    BuildWorld([&](Scene& s, GameObject& w) { crate = AddBox(s, &w, "crate", {0, 1, 0}, {3, 2, 3}); });
    ASSERT_TRUE(Rebuild());
    // The crate reaches 1.5 to each side and its top is 2 above the sampled point, so a nearer hit
    // would lie inside the crate.
    EXPECT_GT(NavMesh::SamplePosition({0, 0, 0}, 3.0f)->distance, 1.5f);  // the crate's footprint is cut out
    crate->SetActive(false);
    ASSERT_TRUE(Rebuild());
    EXPECT_LT(NavMesh::SamplePosition({0, 0, 0}, 3.0f)->distance, 0.05f);
}

TEST_F(NavigationSurface, TheAgentRadiusKeepsTheMeshAwayFromEdges) {
    BuildWorld();
    // The floor ends at x = 10; the mesh stops about a radius (rounded up to whole cells) short of it.
    for (const float radius : {0.4f, 1.5f}) {
        // The next rebuild reads the settings, so the radius can change between rebuilds of the
        // same surface.
        surface->settings.agentRadius = radius;
        ASSERT_TRUE(Rebuild());
        const auto hit = NavMesh::SamplePosition({12, 0, 0}, 5.0f);
        ASSERT_TRUE(hit.has_value());
        // For a radius of 1.5 the edge must lie between 8.05 and 8.5, for 0.4 between 9.15 and
        // 9.6. The sample starts outside the floor at x = 12, so the nearest point is the mesh's
        // edge.
        EXPECT_LE(hit->position.x, 10.0f - radius);
        EXPECT_GE(hit->position.x, 10.0f - radius - 0.45f);
    }
}

TEST_F(NavigationSurface, SteepSlopesAreNotWalkable) {
    BuildWorld([](Scene& s, GameObject& w) {
        GameObject* ramp = AddBox(s, &w, "ramp", {30, 0, 0}, {10, 0.2f, 10});
        ramp->transform.SetEulerAngles({0, 0, 60});
    });
    ASSERT_TRUE(Rebuild());
    // The flat floor still answers, which shows that the ramp is missing for its slope and not
    // because the build failed.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 3.0f).has_value());
}

TEST_F(NavigationSurface, NothingWalkableLeavesNoMeshWithoutCrashing) {
    BuildWorld();
    ASSERT_TRUE(Rebuild());
    world->GetComponentInChildren<BoxCollider>()->gameObject->SetActive(false);
    // A rebuild counts as successful when it runs to its end, even if it leaves no mesh. The old
    // mesh has to go too, or the sample below would still find the former floor.
    ASSERT_TRUE(Rebuild());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5.0f).has_value());
    surface->settings.cellSize = 0.0f;  // refused settings build nothing either
    surface->settings.agentHeight = -1.0f;
    ASSERT_TRUE(Rebuild());
}

TEST_F(NavigationSurface, AReloadTakesTheSurfacesMeshAndDropsItsRunningBuilds) {
    BuildWorld();
    ASSERT_TRUE(Rebuild());
    const auto running = surface->UpdateNavMesh();
    scene->Load();  // the world is torn down and made again at the end of the frame
    RunFrames(1);
    // The reload ends the operation, so nobody waits on it forever, though its work may still be
    // running on the worker.
    EXPECT_TRUE(running->isDone());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
    const NavigationWorld& navigation = scene->service<NavigationWorld>();
    // Lets the abandoned build run out before sampling again: its late result must not be swapped
    // in for the new world.
    for (int frame = 0; frame < kRebuildFrameLimit && navigation.runningBuildCount() > 0; ++frame)
        RunPacedFrame();
    ASSERT_EQ(navigation.runningBuildCount(), 0u);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
    ASSERT_TRUE(Rebuild());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f).has_value());
}

// The two builds differ only in the fence, hidden for the first and standing for the second. Both
// operations must end, and a partial path shows that the mesh of the second is the one in use.
TEST_F(NavigationSurface, TheLatestStartedRebuildWins) {
    GameObject* fence = nullptr;
    BuildWorld([&](Scene& s, GameObject& w) { fence = AddBox(s, &w, "fence", {0, 1, 0}, {20, 2, 0.5f}); });
    fence->SetActive(false);
    const auto open = surface->UpdateNavMesh();
    fence->SetActive(true);
    const auto closed = surface->UpdateNavMesh();
    ASSERT_TRUE(RunUntilDone(*open));
    ASSERT_TRUE(RunUntilDone(*closed));
    NavMeshPath path;
    // A path that stops short still counts as found, so the status has to be checked separately.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

}  // namespace
