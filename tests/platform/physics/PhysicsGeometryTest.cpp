/*
 * Tests the shape arithmetic on its own, with no scene or physics world: sweeping a ray or sphere
 * against a box, sphere or capsule, signed distances and closest points, and the gap between a
 * segment and a box. Shapes are centred on the origin, so expected values can be worked out by
 * hand. Tables of named cases cover the distinct regions such as faces, edges, corners and caps,
 * and a randomised search then checks the segment distance where no hand-made case was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <random>
#include <string>

#include "platform/physics/PhysicsGeometry.h"

namespace {

using Kind = PhysicsGeometry::Primitive::Kind;
using Contact = PhysicsGeometry::Contact;

const PhysicsGeometry::Primitive kUnitBox{.kind = Kind::Box, .halfExtents = {1, 1, 1}};
const PhysicsGeometry::Primitive kSphere{.kind = Kind::Sphere, .radius = 1};
// The half height covers only the straight part, so the tips are at 1 + 0.5 = 1.5 from the centre.
// The collider's height, in contrast, includes the caps.
const PhysicsGeometry::Primitive kCapsule{.kind = Kind::Capsule, .radius = 0.5f, .halfHeight = 1};

struct CastCase {
    const char* name;
    PhysicsGeometry::Primitive shape;
    // Filled in the tables as origin, direction, greatest distance and radius; a radius of 0 makes
    // it a ray.
    PhysicsGeometry::Sweep sweep;
    Contact contact;
    float distance;
    glm::vec3 normal;
};

class PhysicsGeometryCast : public ::testing::TestWithParam<CastCase> {};

TEST_P(PhysicsGeometryCast, FindsTheFirstTouch) {
    const CastCase& c = GetParam();
    const PhysicsGeometry::CastResult result = PhysicsGeometry::Cast(c.shape, c.sweep);
    ASSERT_EQ(result.contact, c.contact);
    // Distance and normal mean something only for a hit, so those columns go unread in the other
    // rows.
    if (c.contact != Contact::Hit)
        return;
    EXPECT_NEAR(result.distance, c.distance, 1e-4f);
    // The length of the difference checks direction and unit length together in one number.
    EXPECT_NEAR(glm::length(result.normal - c.normal), 0.0f, 1e-4f)
        << result.normal.x << " " << result.normal.y << " " << result.normal.z;
}

// A sphere of radius 0.5 moving along -x at y = 1.25 passes over the box's top face but meets the edge
// x = y = 1: its centre reaches 0.5 from the edge at x = 1 + sqrt(0.25 - 0.25^2).
const float kEdgeDistance = 5.0f - 1.0f - std::sqrt(0.1875f);
// The normal points from the edge to the sphere's centre: (sqrt(0.1875), 0.25) divided by the
// radius 0.5 gives (0.866, 0.5).
const glm::vec3 kEdgeNormal(std::sqrt(0.75f), 0.5f, 0.0f);
// The same along -z at x = y = 1.25 misses the edge's side and meets its end, the corner (1, 1, 1).
const float kCornerDistance = 5.0f - 1.0f - std::sqrt(0.125f);
// Built the same way from the offset (0.25, 0.25, sqrt(0.125)) divided by 0.5.
const glm::vec3 kCornerNormal(0.5f, 0.5f, std::sqrt(0.5f));

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsGeometryCast,
    ::testing::Values(
        CastCase{"RayHitsBoxFace", kUnitBox, {{0, 0, -5}, {0, 0, 1}, 10, 0}, Contact::Hit, 4, {0, 0, -1}},
        CastCase{"RayTooShort", kUnitBox, {{0, 0, -5}, {0, 0, 1}, 3.9f, 0}, Contact::Miss, 0, {}},
        CastCase{"RayPassesBeside", kUnitBox, {{1.01f, 0, -5}, {0, 0, 1}, 10, 0}, Contact::Miss, 0, {}},
        CastCase{"RayPointsAway", kUnitBox, {{0, 0, -5}, {0, 0, -1}, 10, 0}, Contact::Miss, 0, {}},
        CastCase{
            "RayStartsInsideBox", kUnitBox, {{0, 0.5f, 0}, {0, 0, 1}, 10, 0}, Contact::StartsInside, 0, {}},
        CastCase{"SphereHitsBoxFace",
                 kUnitBox,
                 {{0.5f, 0, -5}, {0, 0, 1}, 10, 0.5f},
                 Contact::Hit,
                 3.5f,
                 {0, 0, -1}},
        CastCase{"SphereHitsRoundedEdge",
                 kUnitBox,
                 {{5, 1.25f, 0}, {-1, 0, 0}, 10, 0.5f},
                 Contact::Hit,
                 kEdgeDistance,
                 kEdgeNormal},
        CastCase{"SphereHitsEdgeEnd",
                 kUnitBox,
                 {{1.25f, 1.25f, 5}, {0, 0, -1}, 10, 0.5f},
                 Contact::Hit,
                 kCornerDistance,
                 kCornerNormal},
        CastCase{"SphereMissesPastCorner",
                 kUnitBox,
                 {{1.4f, 1.4f, 5}, {0, 0, -1}, 10, 0.5f},
                 Contact::Miss,
                 0,
                 {}},
        CastCase{"SphereHitsCorner",
                 kUnitBox,
                 {{3, 3, 3}, glm::normalize(glm::vec3(-1, -1, -1)), 10, 0.5f},
                 Contact::Hit,
                 std::sqrt(12.0f) - 0.5f,
                 glm::normalize(glm::vec3(1, 1, 1))},
        CastCase{"SphereOverlapsBoxAtStart",
                 kUnitBox,
                 {{0, 1.4f, 0}, {1, 0, 0}, 10, 0.5f},
                 Contact::StartsInside,
                 0,
                 {}},
        CastCase{"RayHitsSphere", kSphere, {{-5, 0, 0}, {1, 0, 0}, 10, 0}, Contact::Hit, 4, {-1, 0, 0}},
        CastCase{
            "SphereHitsSphere", kSphere, {{-5, 0, 0}, {1, 0, 0}, 10, 0.5f}, Contact::Hit, 3.5f, {-1, 0, 0}},
        CastCase{"RayHitsCapsuleSide",
                 kCapsule,
                 {{-5, 0.5f, 0}, {1, 0, 0}, 10, 0},
                 Contact::Hit,
                 4.5f,
                 {-1, 0, 0}},
        CastCase{
            "RayHitsCapsuleCap", kCapsule, {{0, 5, 0}, {0, -1, 0}, 10, 0}, Contact::Hit, 3.5f, {0, 1, 0}},
        CastCase{
            "SphereMissesCapsule", kCapsule, {{-5, 0, 1.01f}, {1, 0, 0}, 10, 0.5f}, Contact::Miss, 0, {}},
        CastCase{"SphereStartsInsideCapsule",
                 kCapsule,
                 {{0, 1.8f, 0}, {1, 0, 0}, 10, 0.5f},
                 Contact::StartsInside,
                 0,
                 {}}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

TEST(PhysicsGeometry, SignedDistanceAndClosestPointAgreeForEveryShape) {
    // Level with the straight part of the capsule, so the expected gaps are 2 for the box,
    // sqrt(9.0625) - 1 = 2.01 for the sphere and 2.5 for the capsule.
    const glm::vec3 outside(3, 0.25f, 0);
    for (const auto& shape : {kUnitBox, kSphere, kCapsule}) {
        const glm::vec3 nearest = PhysicsGeometry::ClosestPoint(shape, outside);
        // For a point outside, the closest point lies on the surface, where the signed distance is
        // zero.
        EXPECT_NEAR(PhysicsGeometry::SignedDistance(shape, nearest), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(outside - nearest), PhysicsGeometry::SignedDistance(shape, outside), 1e-5f);
        EXPECT_LT(PhysicsGeometry::SignedDistance(shape, {0, 0.1f, 0}), 0.0f);
        // Shapes count as solid: a point inside is its own closest point, even though its signed
        // distance is negative.
        EXPECT_EQ(PhysicsGeometry::ClosestPoint(shape, {0, 0.1f, 0}), glm::vec3(0, 0.1f, 0));
    }
}

}  // namespace

namespace {

struct SegmentBoxCase {
    const char* name;
    glm::vec3 start;
    glm::vec3 end;
    float distance;  // from the segment to the box of half extents (1, 2, 3)
};

class PhysicsGeometrySegmentBox : public ::testing::TestWithParam<SegmentBoxCase> {};

// Three different half extents, so that mixing up two axes changes the answer.
constexpr glm::vec3 kSlab{1, 2, 3};

TEST_P(PhysicsGeometrySegmentBox, FindsTheNearestPoints) {
    const SegmentBoxCase& c = GetParam();
    const PhysicsGeometry::SegmentBoxGap gap = PhysicsGeometry::ClosestSegmentBox(kSlab, c.start, c.end);
    EXPECT_NEAR(gap.distance, c.distance, 1e-5f);
    EXPECT_NEAR(glm::length(gap.onSegment - gap.onBox), gap.distance, 1e-5f);
    // Clamping must leave the point exactly as it is, so not even a rounding error beyond the face
    // is accepted.
    EXPECT_EQ(gap.onBox, glm::clamp(gap.onBox, -kSlab, kSlab)) << "the box's point lies in the box";
    const glm::vec3 along = c.end - c.start;
    // Projects the reported point onto the segment, 0 at the start and 1 at the end. A segment of
    // zero length, as in the case APoint, would divide by zero and takes 0 instead.
    const float t = glm::dot(along, along) > 0.0f
                        ? glm::dot(gap.onSegment - c.start, along) / glm::dot(along, along)
                        : 0.0f;
    EXPECT_NEAR(glm::length(c.start + along * t - gap.onSegment), 0.0f, 1e-5f)
        << "the segment's point lies on it";
    // The point must lie between the ends and not merely on the endless line; the margin absorbs
    // rounding.
    EXPECT_GE(t, -1e-6f);
    EXPECT_LE(t, 1.0f + 1e-6f);
}

// The last rows show the less obvious regions. PastAnEdge runs 1 beyond the box in both x and y,
// hence sqrt(2). AcrossACornerDiagonally is nearest at neither end but at its middle, (1, 2, 4),
// directly above the box's edge and 1 away in z.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsGeometrySegmentBox,
    ::testing::Values(SegmentBoxCase{"LevelAboveTheTop", {-5, 3, 0}, {5, 3, 0}, 1.0f},
                      SegmentBoxCase{"UprightAboveTheTop", {0.5f, 2.5f, 1}, {0.5f, 4.5f, 1}, 0.5f},
                      SegmentBoxCase{"Crossing", {-5, 0, 0}, {5, 0, 0}, 0.0f},
                      SegmentBoxCase{"EndInside", {0, 0, 0}, {0, 9, 0}, 0.0f},
                      SegmentBoxCase{"PastAnEdge", {2, 3, -9}, {2, 3, 9}, std::sqrt(2.0f)},
                      SegmentBoxCase{"TowardACorner", {2, 3, 4}, {5, 6, 7}, std::sqrt(3.0f)},
                      SegmentBoxCase{"AcrossACornerDiagonally", {3, 0, 4}, {-1, 4, 4}, 1.0f},
                      SegmentBoxCase{"APoint", {0, 0, 5}, {0, 0, 5}, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Against the nearest of many points along each of many segments: the exact answer is never farther,
// and never nearer than the true distance allows.
TEST(PhysicsGeometry, SegmentBoxDistanceMatchesADenseSearchAlongTheSegment) {
    // The fixed seed repeats the same segments on each run, so a reported trial number can be
    // looked at again.
    std::mt19937 random(7);
    // The range reaches well past the box on each axis, which mixes segments that cross it with
    // segments that pass outside.
    std::uniform_real_distribution<float> coordinate(-6.0f, 6.0f);
    for (int trial = 0; trial < 300; ++trial) {
        const glm::vec3 start(coordinate(random), coordinate(random), coordinate(random));
        const glm::vec3 end(coordinate(random), coordinate(random), coordinate(random));
        float sampled = std::numeric_limits<float>::infinity();
        constexpr int kSamples = 4000;
        for (int i = 0; i <= kSamples; ++i) {
            const glm::vec3 point = glm::mix(start, end, static_cast<float>(i) / kSamples);
            // Clamping gives the box's nearest point, and for a sample inside the box the
            // difference is zero.
            sampled = std::min(sampled, glm::length(point - glm::clamp(point, -kSlab, kSlab)));
        }
        const float exact = PhysicsGeometry::ClosestSegmentBox(kSlab, start, end).distance;
        const float spacing = glm::length(end - start) / kSamples;
        // The samples are points of the segment themselves, so the true minimum cannot exceed the
        // smallest of them.
        ASSERT_LE(exact, sampled + 1e-4f) << "trial " << trial;
        // Some sample lies within one spacing of the true nearest point, and the distance changes
        // no faster than the point moves. The longest possible segment, about 20.8, gives a
        // spacing of 0.0052.
        ASSERT_GE(exact, sampled - spacing - 1e-4f) << "trial " << trial;
    }
}

}  // namespace
