/*
 * Checks which targets the radar lists, when it scans, and the fan-shaped mesh it draws for its
 * field of view. Sight tests place targets and walls and call Scan(), which runs one search at
 * once; timing tests run frames and let the radar scan by itself, every 0.2 s or 12 frames. The
 * mesh tests call DrawFieldOfView(), ViewCast() and FindEdge() directly, or collect the renderer
 * as a drawn frame would. New colliders have to be synced to the physics before a direct search or
 * cast can meet them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "combat/DetectRadar.h"
#include "combat/EnemyHitable.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "support/SceneFixture.h"

namespace {

// A radar at the origin facing +z, seeing 10 units within a 90 degree cone; targets are spheres on the
// enemies' layer with their hit point at the radar's height, obstacles boxes on the obstacle layer.
class DetectRadarTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build([this](Scene& built) {
            GameObject* object = built.CreateObject("Radar");
            radar = object->AddComponent<DetectRadar>();
            radar->viewRadius = 10.0f;
            radar->viewAngle = 90.0f;
            radar->targetMask = LayerMask::GetMask({"Enemy"});
            radar->obstacleMask = LayerMask::GetMask({"Obstacle"});
            // The renderer sits on the radar's own object, so the fan moves and turns with it.
            radar->viewMeshFilter = object->AddComponent<MeshRenderer>();
        });
        RunFrames(1);
    }

    // A target whose collider object stands at `position` and whose hit point is `aimOffset` from it.
    GameObject* AddTarget(glm::vec3 position, glm::vec3 aimOffset = glm::vec3(0.0f)) {
        GameObject* target = scene->CreateObject("Target");
        target->SetLayer(LayerMask::NameToLayer("Enemy"));
        target->transform.SetPosition(position);
        // The radius counts for reach: a target centred at 10.3 starts at 9.8 and is within the 10
        // units, while one at 11 starts at 10.5 and is not.
        target->AddComponent<SphereCollider>()->SetRadius(0.5f);
        // The hit point is a child, so it follows when a test moves the target.
        GameObject* hitPoint = scene->CreateObject("HitPoint", target);
        hitPoint->transform.SetLocalPosition(aimOffset);
        target->AddComponent<EnemyHitable>()->hitTransform = &hitPoint->transform;
        return target;
    }

    // Does not sync the physics. Scan() does so before it searches; a test that casts rays
    // directly has to do it itself.
    void AddObstacle(glm::vec3 position, glm::vec3 size) {
        GameObject* wall = scene->CreateObject("Wall");
        wall->SetLayer(LayerMask::NameToLayer("Obstacle"));
        wall->transform.SetPosition(position);
        wall->AddComponent<BoxCollider>()->SetSize(size);
    }

    // Compares object pointers, so targets that share the name "Target" are still told apart.
    bool Lists(const GameObject* target) const {
        return std::find(radar->visibleTargets.begin(), radar->visibleTargets.end(), target) !=
               radar->visibleTargets.end();
    }

    void Scan() {
        Physics::SyncTransforms();
        radar->FindVisibleTargets();
    }

    // Owned by the scene; set when SetUp() builds it.
    DetectRadar* radar = nullptr;
};

struct SightCase {
    const char* name;
    glm::vec3 position;
    std::optional<glm::vec3> wall;  // a 4 x 3 x 0.4 wall standing there, when given
    bool listed;
};

class SightTest : public DetectRadarTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightTest, ListsTargetsInsideTheConeWithinReachAndInSight) {
    const SightCase& sight = GetParam();
    if (sight.wall)
        AddObstacle(*sight.wall, {4.0f, 3.0f, 0.4f});
    GameObject* target = AddTarget(sight.position);
    Scan();
    EXPECT_EQ(Lists(target), sight.listed) << sight.name;
}

INSTANTIATE_TEST_SUITE_P(
    AnglesDistancesBlockers, SightTest,
    ::testing::Values(
        SightCase{"straight ahead", {0.0f, 0.0f, 5.0f}, std::nullopt, true},
        SightCase{"40 degrees right", {5.0f * 0.6428f, 0.0f, 5.0f * 0.766f}, std::nullopt, true},
        SightCase{"50 degrees left", {-5.0f * 0.766f, 0.0f, 5.0f * 0.6428f}, std::nullopt, false},
        SightCase{"behind", {0.0f, 0.0f, -5.0f}, std::nullopt, false},
        SightCase{"at the edge of reach", {0.0f, 0.0f, 10.3f}, std::nullopt, true},
        SightCase{"out of reach", {0.0f, 0.0f, 11.0f}, std::nullopt, false},
        SightCase{"behind a wall", {0.0f, 0.0f, 6.0f}, glm::vec3(0.0f, 0.0f, 3.0f), false},
        SightCase{"in front of a wall", {0.0f, 0.0f, 3.0f}, glm::vec3(0.0f, 0.0f, 6.0f), true},
        SightCase{"beside a wall", {3.0f, 0.0f, 6.0f}, glm::vec3(-2.5f, 0.0f, 3.0f), true}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so the spaces have to go.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(DetectRadarTest, ATargetExactlyAtHalfTheOpeningIsNotListed) {
    radar->viewAngle = 180.0f;
    GameObject* side = AddTarget({5.0f, 0.0f, 0.0f});
    // About 0.1 degrees inside the limit of 90, which shows that the target beside it is left out
    // for lying exactly on the limit.
    GameObject* inside = AddTarget({5.0f, 0.0f, 0.01f});
    Scan();
    EXPECT_FALSE(Lists(side));
    EXPECT_TRUE(Lists(inside));
}

// The sight line aims at the hit point but reaches only as far as the collider's own object.
TEST_F(DetectRadarTest, TheSightLineEndsAtTheCollidersObjectNotAtTheAimPoint) {
    // The collider's object stands at z = 4 and the aim point at z = 8, so the line points towards
    // 8 but is 4 long. The wall at 6 is beyond its end, the one at 2 is not.
    GameObject* target = AddTarget({0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 4.0f});
    AddObstacle({0.0f, 0.0f, 6.0f}, {4.0f, 3.0f, 0.4f});
    Scan();
    EXPECT_TRUE(Lists(target)) << "the wall lies between the collider and its aim point";
    AddObstacle({0.0f, 0.0f, 2.0f}, {4.0f, 3.0f, 0.4f});
    Scan();
    EXPECT_FALSE(Lists(target));
}

TEST_F(DetectRadarTest, TheConeTakesTheAimPointsHeightIntoAccount) {
    GameObject* low = AddTarget({0.0f, 0.0f, 3.0f});
    // The object itself is about 18 degrees off the forward direction, but its aim point at (1, 4,
    // 3) is about 54 degrees off, past the limit of 45.
    GameObject* high = AddTarget({1.0f, 0.0f, 3.0f}, {0.0f, 4.0f, 0.0f});
    Scan();
    EXPECT_TRUE(Lists(low));
    EXPECT_FALSE(Lists(high)) << "its aim point is more than 45 degrees above the forward direction";
}

TEST_F(DetectRadarTest, ScansRunFiveTimesASecondAndReportEvenAnEmptyList) {
    int scans = 0;
    // Starts at a value no scan here can report, so the 0 below must have come from the event.
    size_t lastCount = 99;
    radar->onDetect.AddListener([&](const std::vector<GameObject*>& found) {
        ++scans;
        lastCount = found.size();
    });
    RunFrames(60);
    EXPECT_EQ(scans, 5);
    EXPECT_EQ(lastCount, 0u);
    GameObject* target = AddTarget({0.0f, 0.0f, 4.0f});
    // One frame more than the 12 between two scans, so at least one scan runs after the target
    // appears.
    RunFrames(13);
    EXPECT_TRUE(Lists(target));
}

TEST_F(DetectRadarTest, SwitchingTheRadarOffEmptiesTheListAtOnceAndStopsScanning) {
    GameObject* target = AddTarget({0.0f, 0.0f, 4.0f});
    RunFrames(13);
    ASSERT_TRUE(Lists(target));
    // The list is checked before another frame runs: clearing it must not wait for the next scan.
    // The 30 frames after that would have held two scans.
    radar->SetActiveRadar(false);
    EXPECT_TRUE(radar->visibleTargets.empty());
    EXPECT_FALSE(radar->viewMeshFilter->enabled());
    RunFrames(30);
    EXPECT_TRUE(radar->visibleTargets.empty());
    radar->SetActiveRadar(true);
    RunFrames(13);
    EXPECT_TRUE(Lists(target));
    EXPECT_TRUE(radar->viewMeshFilter->enabled());
}

TEST_F(DetectRadarTest, HidingAndShowingTheRadarKeepsTheListAndNoScanRunsUntilSwitchedOn) {
    GameObject* target = AddTarget({0.0f, 0.0f, 4.0f});
    RunFrames(13);
    ASSERT_TRUE(Lists(target));
    radar->gameObject->SetActive(false);
    radar->gameObject->SetActive(true);
    // Moved behind the radar, where a scan would drop it. That it stays listed for 30 frames shows
    // that showing the object again did not restart the scans.
    target->transform.SetPosition({0.0f, 0.0f, -4.0f});
    RunFrames(30);
    EXPECT_TRUE(Lists(target)) << "no scan has run since";
    radar->SetActiveRadar(true);
    RunFrames(13);
    EXPECT_FALSE(Lists(target));
}

// The expected rays are 10 times the resolution, rounded, plus one: 0.25 gives 2 steps and 3 rays,
// 0.35 gives 4 and 5, and 1.0 gives 10 and 11.
struct StepsCase {
    float resolution;
    size_t rays;
};

class ViewMeshStepsTest : public DetectRadarTest, public ::testing::WithParamInterface<StepsCase> {};

// viewAngle 10: 2.5 steps round to 2, 3.5 to 4 (halves to even); one more ray than steps, plus the apex.
TEST_P(ViewMeshStepsTest, TheFanHasOneRayMoreThanItsRoundedSteps) {
    radar->viewAngle = 10.0f;
    radar->meshResolution = GetParam().resolution;
    radar->DrawFieldOfView();
    EXPECT_EQ(radar->viewMesh->vertices.size(), GetParam().rays + 1);
    // Each pair of neighbouring rays spans one triangle with the apex, so 3 rays make 2 triangles
    // and 6 indices.
    EXPECT_EQ(radar->viewMesh->indices.size(), (GetParam().rays - 1) * 3);
    EXPECT_EQ(radar->viewMeshFilter->mesh, radar->viewMesh);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ViewMeshStepsTest,
                         ::testing::Values(StepsCase{0.25f, 3}, StepsCase{0.35f, 5}, StepsCase{1.0f, 11}));

// The fan is drawn in the radar's own space, whichever way it faces: every vertex lies ahead of the
// apex, pushed maskCutawayDst forward, and the triangles face up.
TEST_F(DetectRadarTest, TheFanSpreadsAheadOfTheRadarWhicheverWayItFaces) {
    for (float yaw : {0.0f, 90.0f, -135.0f, 180.0f}) {
        radar->transform().SetRotation(MathUtil::Euler({0.0f, yaw, 0.0f}));
        radar->DrawFieldOfView();
        const Mesh& mesh = *radar->viewMesh;
        // Starts at 1 because vertex 0 is the apex.
        for (size_t k = 1; k < mesh.vertices.size(); ++k) {
            EXPECT_NEAR(glm::length(mesh.vertices[k] - glm::vec3(0.0f, 0.0f, 0.1f)), 10.0f, 1e-3f) << yaw;
            // The outermost rays stand 45 degrees off, which puts their ends at 10 * 0.707 + 0.1,
            // about 7.17. A fan built in world space would fail this for the turned radars.
            EXPECT_GT(mesh.vertices[k].z, 7.0f) << yaw;
        }
        const glm::vec3 a = mesh.vertices[mesh.indices[0]], b = mesh.vertices[mesh.indices[1]],
                        c = mesh.vertices[mesh.indices[2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << yaw;
    }
}

// Frames that nobody draws build no fan; a drawn frame builds it once, from the pose of that frame.
TEST_F(DetectRadarTest, TheFanIsBuiltOnlyWhenADrawnFrameCollectsItOncePerFrame) {
    RunFrames(2);
    EXPECT_TRUE(radar->viewMesh->vertices.empty()) << "no frame was drawn";

    RenderList frame;
    radar->viewMeshFilter->CollectInto(frame);
    // Holding the shared pointer keeps the first mesh alive, so a later mesh cannot get the same
    // address and the comparison at the end is sound.
    const std::shared_ptr<Mesh> collected = radar->viewMesh;
    // The apex and 46 rays: 45 steps of 2 degrees across the 90 degree cone. With no obstacle
    // around, no edge points are added.
    EXPECT_EQ(collected->vertices.size(), 1u + 46u);
    radar->viewMeshFilter->CollectInto(frame);
    EXPECT_EQ(radar->viewMesh, collected) << "collecting again in the same frame reuses the fan";

    radar->transform().SetRotation(MathUtil::Euler({0.0f, 90.0f, 0.0f}));
    RunFrames(1);
    radar->viewMeshFilter->CollectInto(frame);
    EXPECT_NE(radar->viewMesh, collected) << "the next frame builds the fan again";
    EXPECT_EQ(radar->viewMeshFilter->mesh, radar->viewMesh);
}

TEST_F(DetectRadarTest, AnObstacleEdgeBetweenTwoRaysIsResolvedIntoTwoPoints) {
    radar->viewAngle = 40.0f;
    radar->meshResolution = 0.1f;  // 5 rays, 10 degrees apart
    radar->edgeResolveIterations = 6;
    // Covers the left of the cone and ends between the rays at 0 and 10 degrees.
    AddObstacle({-2.5f, 0.0f, 5.0f}, {6.0f, 3.0f, 0.4f});
    Physics::SyncTransforms();
    radar->DrawFieldOfView();
    EXPECT_EQ(radar->viewMesh->vertices.size(), 1u + 5u + 2u) << "the edge adds a point on each side";

    // Without iterations FindEdge() casts no ray in between and both points keep their zero value.
    // DrawFieldOfView() then adds neither, and the count falls from 8 to 6.
    radar->edgeResolveIterations = 0;
    const EdgeInfo edge = radar->FindEdge(radar->ViewCast(-5.0f), radar->ViewCast(5.0f));
    EXPECT_EQ(edge.pointA, glm::vec3(0.0f));
    EXPECT_EQ(edge.pointB, glm::vec3(0.0f));
    radar->DrawFieldOfView();
    EXPECT_EQ(radar->viewMesh->vertices.size(), 1u + 5u) << "no edge points without bisection";
}

TEST_F(DetectRadarTest, AViewCastReportsTheHitOrTheFullRayAtItsGlobalAngle) {
    AddObstacle({5.0f, 0.0f, 0.0f}, {0.4f, 3.0f, 4.0f});
    Physics::SyncTransforms();
    // Angles are measured from +z towards +x, so 90 degrees looks along +x, where the box's near
    // face lies at 5 - 0.2 = 4.8.
    const ViewCastInfo right = radar->ViewCast(90.0f);
    EXPECT_TRUE(right.hit);
    EXPECT_NEAR(right.dst, 4.8f, 1e-3f);
    EXPECT_NEAR(right.point.x, 4.8f, 1e-3f);
    const ViewCastInfo forward = radar->ViewCast(0.0f);
    EXPECT_FALSE(forward.hit);
    // A ray that meets nothing reports the view radius as its distance and its own end as the
    // point, so the fan can use a miss like a hit.
    EXPECT_FLOAT_EQ(forward.dst, 10.0f);
    EXPECT_NEAR(forward.point.z, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(forward.angle, 0.0f);
}

}  // namespace
