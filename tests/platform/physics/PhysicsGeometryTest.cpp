#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/PhysicsGeometry.h"

namespace {

using Kind = PhysicsGeometry::Primitive::Kind;
using Contact = PhysicsGeometry::Contact;

const PhysicsGeometry::Primitive kUnitBox{.kind = Kind::Box, .halfExtents = {1, 1, 1}};
const PhysicsGeometry::Primitive kSphere{.kind = Kind::Sphere, .radius = 1};
const PhysicsGeometry::Primitive kCapsule{.kind = Kind::Capsule, .radius = 0.5f, .halfHeight = 1};

struct CastCase {
    const char* name;
    PhysicsGeometry::Primitive shape;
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
    if (c.contact != Contact::Hit)
        return;
    EXPECT_NEAR(result.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(result.normal - c.normal), 0.0f, 1e-4f)
        << result.normal.x << " " << result.normal.y << " " << result.normal.z;
}

// A sphere of radius 0.5 moving along -x at y = 1.25 passes over the box's top face but meets the edge
// x = y = 1: its centre reaches 0.5 from the edge at x = 1 + sqrt(0.25 - 0.25^2).
const float kEdgeDistance = 5.0f - 1.0f - std::sqrt(0.1875f);
const glm::vec3 kEdgeNormal(std::sqrt(0.75f), 0.5f, 0.0f);
// The same along -z at x = y = 1.25 misses the edge's side and meets its end, the corner (1, 1, 1).
const float kCornerDistance = 5.0f - 1.0f - std::sqrt(0.125f);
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
    const glm::vec3 outside(3, 0.25f, 0);
    for (const auto& shape : {kUnitBox, kSphere, kCapsule}) {
        const glm::vec3 nearest = PhysicsGeometry::ClosestPoint(shape, outside);
        EXPECT_NEAR(PhysicsGeometry::SignedDistance(shape, nearest), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(outside - nearest), PhysicsGeometry::SignedDistance(shape, outside), 1e-5f);
        EXPECT_LT(PhysicsGeometry::SignedDistance(shape, {0, 0.1f, 0}), 0.0f);
        EXPECT_EQ(PhysicsGeometry::ClosestPoint(shape, {0, 0.1f, 0}), glm::vec3(0, 0.1f, 0));
    }
}

}  // namespace
