/*
 * Asks the static mesh queries for paths, nearest points and rays, and checks the answers against
 * a floor whose geometry is known. The main fixture builds the world and waits for the mesh before
 * each test, so the queries need no agents and no further frames. Failure cases are covered beside
 * the successes, since each query reports them differently: paths by a return value and a status,
 * samples by an empty result, and rays by a hit at their start. A last fixture leaves out the
 * rebuild to show the same answers when there is no mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationFixture.h"

namespace {

// A floor split by a wall along z = 0 from x = -10 to x = 5, leaving a gap at 5 < x < 10, and an
// unconnected island floor to the east.
class NavigationQuery : public NavigationFixture {
  protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        BuildWorld([](Scene& s, GameObject& world) {
            AddBox(s, &world, "wall", {-2.5f, 1.5f, 0.0f}, {15.0f, 3.0f, 0.5f});
            AddBox(s, &world, "island", {30.0f, -0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
        });
        // Waits for the rebuild to finish; a failure here keeps the test body from running.
        ASSERT_TRUE(Rebuild());
    }

    static float Length(const NavMeshPath& path) {
        float length = 0.0f;
        // Sums the distances between neighbouring corners, so a path with fewer than two corners
        // has length 0.
        for (size_t i = 1; i < path.corners.size(); ++i)
            length += glm::distance(path.corners[i - 1], path.corners[i]);
        return length;
    }
};

TEST_F(NavigationQuery, APathAroundTheWallTurnsThroughTheGapAndIsComplete) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GT(path.corners.size(), 2u);
    EXPECT_NEAR(glm::distance(path.corners.front(), glm::vec3(0, 0, -5)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(0, 0, 5)), 0.0f, 0.05f);
    // Skips the first and last corner, which are the end points at x = 0. Writing i + 1 < size
    // avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i)
        EXPECT_GT(path.corners[i].x, 5.0f) << "corner " << i << " is not at the gap";
    // Passing the wall's end at x = 5, z = 0 takes at least the diagonal of a 5 by 5 square each
    // way, 7.07 twice, or about 14.1.
    EXPECT_GT(Length(path), 14.0f);  // out to x > 5 and back: much longer than the straight 10
}

TEST_F(NavigationQuery, AnOpenLineIsAPathOfTwoCorners) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(Length(path), 10.0f, 0.05f);
}

TEST_F(NavigationQuery, AnUnconnectedIslandGivesAPartialPathToTheNearestReachablePoint) {
    NavMeshPath path;
    // A partial path still returns true, so a caller who needs to reach the goal must look at the
    // status too.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 10.0f);  // it ends on the main floor, by its east edge
    EXPECT_GT(path.corners.back().x, 9.0f);
}

TEST_F(NavigationQuery, APointFarFromTheMeshGivesAnInvalidPathWithoutCorners) {
    NavMeshPath path;
    // A leftover corner shows that a failed query clears the caller's path instead of leaving old
    // data in it.
    path.corners.push_back({1, 2, 3});
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 50, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

struct SampleCase {
    const char* name;
    glm::vec3 point;
    // The limit on the straight distance from the point to the mesh, height included.
    float maxDistance;
    bool found;
    glm::vec3 expected;  // when found
};

class NavigationSample : public NavigationQuery, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(NavigationSample, SnapsOntoTheMeshWithinTheDistanceOnly) {
    const SampleCase& c = GetParam();
    const auto hit = NavMesh::SamplePosition(c.point, c.maxDistance);
    // Must be fatal: the lines below read the hit, and a mismatch would mean reading an empty
    // result.
    ASSERT_EQ(hit.has_value(), c.found);
    if (!hit)
        return;
    EXPECT_NEAR(hit->position.x, c.expected.x, 0.25f);
    EXPECT_NEAR(hit->position.y, c.expected.y, 0.15f);
    EXPECT_NEAR(hit->position.z, c.expected.z, 0.25f);
    EXPECT_NEAR(hit->distance, glm::distance(c.point, hit->position), 1e-4f);
    EXPECT_LE(hit->distance, c.maxDistance);
}

// The wall's footprint reaches z = 0.25 and the mesh keeps the agent radius 0.4 away from it; the floor
// ends at x = 10, the mesh at 9.6.
INSTANTIATE_TEST_SUITE_P(
    Points, NavigationSample,
    ::testing::Values(SampleCase{"AboveTheFloor", {3, 1, 3}, 2.0f, true, {3, 0, 3}},
                      SampleCase{"AboveTheFloorBeyondReach", {3, 1, 3}, 0.5f, false, {}},
                      SampleCase{"InsideTheWall", {-2, 0, 0.1f}, 2.0f, true, {-2, 0, 0.65f}},
                      SampleCase{"InsideTheWallBeyondReach", {-2, 0, 0.1f}, 0.3f, false, {}},
                      SampleCase{"BesideTheFloor", {15, 0, 3}, 6.0f, true, {9.6f, 0, 3}},
                      SampleCase{"BesideTheFloorBeyondReach", {15, 0, 3}, 5.0f, false, {}},
                      SampleCase{"ZeroDistance", {3, 1, 3}, 0.0f, false, {}},
                      SampleCase{"NotANumber", {std::nanf(""), 0, 0}, 5.0f, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(NavigationQuery, ARayIntoTheWallIsBlockedAtTheMeshEdge) {
    const auto hit = NavMesh::Raycast({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->position.x, 0.0f, 0.05f);
    EXPECT_NEAR(hit->position.z, -0.65f, 0.25f);
    EXPECT_NEAR(hit->position.y, 0.0f, 0.15f);
    // From z = -5 to the mesh edge near z = -0.65 is 4.35 units. The hit is at the edge of the
    // walkable area, short of the wall's face at -0.25.
    EXPECT_NEAR(hit->distance, 4.35f, 0.25f);
}

TEST_F(NavigationQuery, ARayAlongOpenFloorOrStraightDownReachesItsEnd) {
    // No value means that nothing blocked the ray. The second ray has no horizontal extent, so it
    // stays over the same point of the floor.
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, -5}, {5, 0, -5}).has_value());
    EXPECT_FALSE(NavMesh::Raycast({3, 0.5f, 3}, {3, -0.5f, 3}).has_value());
}

TEST_F(NavigationQuery, ARayStartingOffTheMeshIsBlockedWhereItStarts) {
    const auto hit = NavMesh::Raycast({0, 0, 50}, {0, 0, 40});
    ASSERT_TRUE(hit.has_value());
    // The hit is the exact start with distance 0, so a start off the mesh cannot be mistaken for a
    // clear line.
    EXPECT_EQ(hit->position, glm::vec3(0, 0, 50));
    EXPECT_EQ(hit->distance, 0.0f);
}

TEST_F(NavigationQuery, QueriesWithBrokenPointsFindNothingWithoutCrashing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({nan, 0, 0}, {0, 0, 5}, path));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, inf, 5}, path));
    // The path object is shared by both calls, so this checks what the second one left in it.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // A ray with a broken end counts as blocked rather than clear. An infinite search distance
    // finds nothing either, although the point lies on the floor.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -5}, {nan, 0, 5}).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, inf).has_value());
}

// Derives from the base fixture and not from the one above, whose SetUp would already have built
// the mesh.
class NavigationWithoutMesh : public NavigationFixture {};

TEST_F(NavigationWithoutMesh, QueriesFindNothingBeforeTheFirstBuild) {
    BuildWorld();
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5.0f).has_value());
    // Both points lie on the floor box, yet the ray is blocked at its start: the colliders alone
    // do not make a place walkable.
    const auto hit = NavMesh::Raycast({1, 0, 1}, {2, 0, 2});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->position, glm::vec3(1, 0, 1));
}

}  // namespace
