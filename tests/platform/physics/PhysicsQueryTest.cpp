/*
 * Checks what ray casts, sphere casts and overlap queries report about the colliders in a scene:
 * which one is found, how far away, at which point and with which normal. Newly made colliders are
 * found without a step, but a later change to a pose or field counts only after SyncTransforms or
 * a step, so the tests call one of these before measuring again. Filters by layer and trigger,
 * colliders below a body, mesh shapes and unusable input each have tests of their own. The static
 * trigger setting outlives a scene and is restored after each test of the main fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <memory>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestScene.h"

namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    // Compares by the length of the difference, so the tolerance bounds the total error and not
    // each axis.
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, kTolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

std::shared_ptr<Mesh> Quad(float half) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    // Both triangles are wound so that their normals point to +y: the edges (2h, 0, 2h) and (2h,
    // 0, 0) of the first have the cross product (0, 4h², 0). The mesh test expects that normal
    // from above.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

class PhysicsQuery : public PhysicsTestScene {
  protected:
    void TearDown() override {
        // Static like gravity; left false, it would hide triggers from later queries that name no
        // trigger mode.
        Physics::queriesHitTriggers = true;
        PhysicsTestScene::TearDown();
    }
};

TEST_F(PhysicsQuery, RayStopsAtTheWallAndPassesTriggersWhenTheyAreExcluded) {
    BoxCollider* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    BoxCollider* zone = TriggerBox("Zone", {0, 0, 5}, {4, 4, 1});
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, zone) << "triggers count by default";
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.collider->gameObject->tag, "Wall");
    EXPECT_NEAR(hit.distance, 9.5f, kTolerance);
    ExpectNear(hit.point, {0, 0, 9.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    // The next call names no trigger mode and so follows this setting, while the one after it asks
    // for Collide and overrides it.
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, wall) << "the global setting decides for UseGlobal";
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, zone);

    // The wall's face is at 9.5. The record still holds the zone from the call before, which is
    // what makes the check for a cleared collider meaningful.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 9.0f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore))
        << "the wall lies beyond maxDistance";
    EXPECT_EQ(hit.collider, nullptr) << "a miss clears the hit record";
}

TEST_F(PhysicsQuery, LayerMasksChooseWhatTheRayCanHit) {
    const int32_t obstacle = LayerMask::NameToLayer("Obstacle");
    const int32_t enemy = LayerMask::NameToLayer("Enemy");
    Box("Wall", {0, 0, 10}, {4, 4, 1}, obstacle);
    // Stands in front of the wall, so a ray masked to Obstacle has to pass through it, and one
    // masked to both layers must report it as the nearer.
    Box("Enemy", {0, 0, 5}, {1, 1, 1}, enemy);
    struct Case {
        int32_t mask;
        const char* expected;  // tag of the collider hit, nullptr for none
    };
    for (const Case& c :
         {Case{LayerMask::GetMask({"Obstacle"}), "Wall"}, Case{LayerMask::GetMask({"Enemy"}), "Enemy"},
          Case{LayerMask::GetMask({"Obstacle", "Enemy"}), "Enemy"},
          Case{LayerMask::GetMask({"Player", "Loot"}), nullptr}, Case{LayerMask::Nothing, nullptr}}) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << "mask " << c.mask;
        // Guards against reading a collider that was not found or comparing with a null tag; the
        // check above has already reported a mismatch.
        if (found && c.expected)
            EXPECT_EQ(hit.collider->gameObject->tag, c.expected) << "mask " << c.mask;
    }
}

struct GapCase {
    // The full width between the two inner faces, to be compared with twice the radius.
    float gap;
    float radius;
    bool blocked;
};

class PhysicsSphereCastGap : public PhysicsTestScene, public ::testing::WithParamInterface<GapCase> {};

// Two walls leave a gap around x = 0; a sphere passes only when the gap is wider than its diameter.
TEST_P(PhysicsSphereCastGap, PassesOnlyGapsWiderThanTheSphere) {
    const GapCase& c = GetParam();
    // Each wall is 4 wide, so a centre at gap / 2 + 2 puts its inner face at gap / 2 from the
    // middle.
    Box("Left", {-(c.gap / 2 + 2), 0, 5}, {4, 4, 1});
    Box("Right", {c.gap / 2 + 2, 0, 5}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_EQ(Physics::SphereCast({0, 0, 0}, c.radius, {0, 0, 1}, hit, 20.0f), c.blocked);
    if (c.blocked) {
        // The sphere touches the edges when its centre is still sqrt(r² - (gap / 2)²) in front of
        // them. For gap 0.8 and radius 0.5 that is sqrt(0.25 - 0.16) = 0.3, so it travels 4.2.
        EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(c.radius * c.radius - c.gap * c.gap / 4), kTolerance);
        // Both edges are touched at the same moment; the expected point settles the tie in favour
        // of the left wall.
        ExpectNear(hit.point, {-c.gap / 2, 0, 4.5f});  // the inner edge of the first wall made
    }
}

// Radii 0.99 and 1.01 bracket the limit for a gap of 2, and a radius of 0 behaves as a ray that
// passes through.
INSTANTIATE_TEST_SUITE_P(Gaps, PhysicsSphereCastGap,
                         ::testing::Values(GapCase{0.8f, 0.5f, true}, GapCase{1.2f, 0.5f, false},
                                           GapCase{0.8f, 0.0f, false}, GapCase{2.0f, 0.99f, false},
                                           GapCase{2.0f, 1.01f, true}));

TEST_F(PhysicsQuery, SphereCastReportsWhereTheSphereTouchesEachShapeKind) {
    Box("Box", {0, 0, 10}, {2, 2, 2});
    auto* capsule = Object("Capsule", {20, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    capsule->SetDirection(0);  // lies along x: its end faces a cast coming along x
    Ball("Ball", {0, 20, 0}, 1.0f);
    struct Case {
        glm::vec3 origin;
        glm::vec3 direction;
        const char* tag;
        // How far the sphere's centre travels, which is the distance to the surface less the
        // radius of 0.25. The point beside it lies on the surface itself.
        float distance;
        glm::vec3 point;
    };
    // The surfaces are at 10 - 1 = 9 for the box, 20 - 1.5 = 18.5 for the capsule's end and 20 - 1
    // = 19 for the ball.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 1}, "Box", 9 - 0.25f, {0, 0, 9}},
                          Case{{0, 0, 0}, {1, 0, 0}, "Capsule", 18.5f - 0.25f, {18.5f, 0, 0}},
                          Case{{0, 0, 0}, {0, 1, 0}, "Ball", 19 - 0.25f, {0, 19, 0}}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.25f, c.direction, hit, 50.0f)) << c.tag;
        EXPECT_EQ(hit.collider->gameObject->tag, c.tag);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance) << c.tag;
        ExpectNear(hit.point, c.point);
        // Each shape is met head on, so the normal is the reverse of the cast's direction.
        ExpectNear(hit.normal, -c.direction);
    }
}

TEST_F(PhysicsQuery, CastsThatStartInsideAColliderSkipIt) {
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Box("Ahead", {0, 0, 5}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject->tag, "Ahead");
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject->tag, "Ahead");
    // The face ahead is at 4.5, and the sphere stops one radius sooner.
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
}

TEST_F(PhysicsQuery, SphereCastAllListsEveryColliderOnceNearestFirstStartingOverlapsAtZero) {
    Box("Under", {0, -0.25f, 0}, {2, 0.5f, 2});  // the sphere rests on it at the start
    Box("Near", {0, 3, 0}, {2, 0.5f, 2});
    Box("Far", {0, 6, 0}, {2, 0.5f, 2});
    Box("Beside", {5, 3, 0}, {1, 1, 1});
    // The sphere starts with its lowest point at -0.1, slightly inside the top of Under at 0,
    // which makes that box a starting overlap.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0.4f, 0}, 0.5f, {0, 1, 0}, 10.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject->tag, "Under");
    // An overlap at the start has no travel, so it is listed at exactly 0 and sorts before the
    // others. Its normal is the reverse of the cast's direction, not the way out of the box.
    EXPECT_EQ(hits[0].distance, 0.0f);
    ExpectNear(hits[0].point, {0, 0, 0});
    ExpectNear(hits[0].normal, {0, -1, 0});
    EXPECT_EQ(hits[1].collider->gameObject->tag, "Near");
    // The underside of Near is at 3 - 0.25 = 2.75. Less the starting height 0.4 and the radius
    // 0.5, the travel is 1.85.
    EXPECT_NEAR(hits[1].distance, 2.75f - 0.4f - 0.5f, kTolerance);
    EXPECT_EQ(hits[2].collider->gameObject->tag, "Far");
    EXPECT_NEAR(hits[2].distance, 5.75f - 0.4f - 0.5f, kTolerance);

    RaycastHit first;
    ASSERT_TRUE(Physics::SphereCast({0, 0.4f, 0}, 0.5f, {0, 1, 0}, first, 10.0f));
    EXPECT_EQ(first.collider->gameObject->tag, "Near") << "the single cast skips the starting overlap";
}

TEST_F(PhysicsQuery, OverlapSphereFindsTouchingCollidersByTheirShapeNotTheirBounds) {
    BoxCollider* inside = Box("Inside", {0, 0, 0}, {1, 1, 1});
    BoxCollider* touching = Box("Touching", {2.5f, 0, 0}, {1, 1, 1});  // its face is exactly at 2
    Box("Away", {4, 0, 0}, {1, 1, 1});
    // Turned 45 degrees: its bounds reach into the sphere (to 1.76 from the centre), its shape does not
    // (2.26).
    BoxCollider* turned = Box("Turned", {1.95f, 1.95f, 0}, {1, 1, 1});
    turned->transform().SetEulerAngles({0, 0, 45});
    BoxCollider* zone = TriggerBox("Zone", {0, -1.5f, 0}, {1, 1, 1});
    Ball("Enemy", {-1.5f, 0, 0}, 0.25f, LayerMask::NameToLayer("Enemy"));
    // The box was turned after it was made, and the query should test the turned pose.
    Physics::SyncTransforms();

    // Comparing whole vectors fixes the order too: the order in which the colliders were made. The
    // ball on the Enemy layer also touches the sphere but is masked out.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Default"})),
              (std::vector<Collider*>{inside, touching, zone}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Default"}),
                                     QueryTriggerInteraction::Ignore),
              (std::vector<Collider*>{inside, touching}));
    const std::vector<Collider*> enemies =
        Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Enemy"}));
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->gameObject->tag, "Enemy");
}

TEST_F(PhysicsQuery, OffsetScaledAndTurnedCollidersAreWhereTheirTransformsPutThem) {
    BoxCollider* box = Box("Box", {0, 0, 10}, {1, 1, 1});
    box->SetCenter({0, 0, 1});                    // 2 units along local z once scaled
    box->transform().SetLocalScale({2, 2, 2});    // a 2 x 2 x 2 box centred 2 further on
    box->transform().SetEulerAngles({0, 90, 0});  // local z turns to world x
    RaycastHit hit;
    Physics::SyncTransforms();
    // The box ends up centred at (2, 0, 10) with half size 1, so its face is at 9 and it spans x =
    // 1 to 3. A ray at x = 0 therefore misses it.
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, kTolerance);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "nothing is left at the transform's origin";
}

TEST_F(PhysicsQuery, MeshCollidersAnswerRaysSphereCastsAndOverlaps) {
    auto* floor = Object("Ground", {0, 1, 0})->AddComponent<MeshCollider>();
    floor->SetSharedMesh(Quad(5));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
    ExpectNear(hit.normal, {0, 1, 0});
    ASSERT_TRUE(Physics::SphereCast({1, 5, 1}, 0.5f, {0, -1, 0}, hit));
    // The tolerance is looser than elsewhere, 0.01 in place of the usual 0.001.
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
    // The sheet is at y = 1, so a centre at 1.4 is 0.4 away and touches, while 1.6 is 0.6 away and
    // does not.
    EXPECT_EQ(Physics::OverlapSphere({0, 1.4f, 0}, 0.5f), (std::vector<Collider*>{floor}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.6f, 0}, 0.5f).empty());
    // Moves away from the sheet, yet the sheet is still listed, because the sphere overlaps it
    // before moving.
    const std::vector<RaycastHit> all = Physics::SphereCastAll({0, 1.4f, 0}, 0.5f, {0, 1, 0}, 5.0f);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].distance, 0.0f);
}

TEST_F(PhysicsQuery, AColliderOnAChildOfABodyIsHitAsItselfAndNamesTheBody) {
    GameObject* player = Object("Player", {0, 0, 0});
    auto* body = player->AddComponent<Rigidbody>();
    body->isKinematic = true;
    GameObject* shield = Object("Shield", {0, 0, 3}, 0, player);
    auto* shieldBox = shield->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, shieldBox);
    // The hit names the body found on the parent, whereas collider and transform stay those of the
    // child that was struck.
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), &shield->transform);
    EXPECT_NEAR(hit.distance, 6.5f, kTolerance);
}

TEST_F(PhysicsQuery, AChildColliderMovedWithinItsBodyIsFoundWhereItNowIs) {
    GameObject* enemy = Object("Enemy", {0, 0, 0});
    enemy->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* arm = Object("Arm", {0, 0, 3}, 0, enemy);
    arm->AddComponent<BoxCollider>();
    // The arm's face is at 3.5, or 6.5 from the origin of the ray, so a reach of 7 is just enough
    // to find it.
    EXPECT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, 7.0f));
    // Only the child moves and the body stays, so watching the body's own pose would not reveal
    // the change. The box now spans y = 1.5 to 2.5, above the first ray.
    arm->transform.SetLocalPosition({0, 2, 3});
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, 7.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider->gameObject, arm);
}

TEST_F(PhysicsQuery, ChangedColliderFieldsTakeEffectAtTheNextSync) {
    BoxCollider* box = Box("Box", {0, 0, 5}, {1, 1, 1});
    auto* body = box->gameObject->AddComponent<Rigidbody>();
    body->isKinematic = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    box->SetSize({3, 3, 3});
    // Size and layer change before a single sync, and the next ray needs both: the mask finds the
    // new layer, and the distance 5 - 1.5 = 3.5 shows the new size.
    box->gameObject->SetLayer(LayerMask::NameToLayer("Obstacle"));
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f, LayerMask::GetMask({"Obstacle"})));
    EXPECT_NEAR(hit.distance, 3.5f, kTolerance);
    box->SetIsTrigger(true);
    Physics::SyncTransforms();
    EXPECT_FALSE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::AllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsQuery, QueriesSeeAMovedColliderAfterSyncTransforms) {
    BoxCollider* box = Box("Box", {0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->transform().SetPosition({0, 5, 5});
    // Moving a transform does not by itself update the world, so the old place still answers until
    // the sync.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "still at its last synced pose";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQuery, ACollidersParentMovingMovesItWhileItsNeighboursStayPut) {
    GameObject* holder = Object("Holder", {0, 0, 0});
    GameObject* held = Object("Held", {0, 0, 5}, 0, holder);
    held->AddComponent<BoxCollider>();
    Box("Neighbour", {3, 0, 5}, {1, 1, 1});
    Step();
    holder->transform.SetPosition({0, 5, 0});
    // A step takes over moved transforms just as SyncTransforms does; the held box has to follow
    // although only its parent was written to.
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQuery, ScalingAParentAfterAStepResizesItsChildCollidersAtTheNext) {
    GameObject* holder = Object("Holder", {0, 0, 0});
    Object("Held", {0, 0, 5}, 0, holder)->AddComponent<BoxCollider>();
    Box("Neighbour", {3, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    Step();
    // Going back to 1 and then to 2 shows that each scale applies to the box's original size and
    // does not build on the one before.
    for (const float scale : {3.0f, 1.0f, 2.0f}) {
        holder->transform.SetLocalScale(glm::vec3(scale));
        Step();
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "scale " << scale;
        // The parent's scale stretches both the child's offset and its size: at scale 3 the centre
        // is at 15, the half size is 1.5 and the face is at 13.5.
        EXPECT_NEAR(hit.distance, 5.0f * scale - 0.5f * scale, kTolerance) << "scale " << scale;
        ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.distance, 4.5f, kTolerance) << "the neighbour keeps its size";
    }
}

TEST_F(PhysicsQuery, BadInputFindsNothingAndNeverCrashes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Box("Wall", {0, 0, 5}, {1, 1, 1});
    Box("Flat", {0, 0, 8}, {0, 0, 0});
    Ball("Dot", {0, 0, 9}, 0.0f);
    auto* mesh = Object("Broken", {0, 0, 12})->AddComponent<MeshCollider>();
    // One vertex with indices 7 and 9 that point past it, so the triangle cannot be built.
    mesh->SetSharedMesh(std::make_shared<Mesh>(Mesh{.vertices = {{0, 0, 0}}, .indices = {0, 7, 9}}));
    Object("Empty", {0, 0, 13})->AddComponent<MeshCollider>();
    RaycastHit hit;
    // Each call spoils one argument and leaves the rest usable, so a miss is due to that argument;
    // the wall stands straight ahead.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, nan, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, nan));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, nan, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.1f, {0, 0, 0}).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0, 0}, 1.0f).empty());
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1e-3f}, hit)) << "a short direction is still a direction";
    // Starts at z = 6, past the wall's far face at 5.5, so the two hits are the zero-size box at 8
    // and the zero-radius ball at 9. The mesh colliders at 12 and 13 add none.
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 6}, 0.1f, {0, 0, 1}).size(), 2u)
        << "zero-size shapes still stand where they are; empty meshes are not there";
}

}  // namespace
