/*
 * Checks the neighbour grid against a brute-force distance test over the members. Fill takes
 * pointers to positions and a square size, and ForEachNear then hands entries near a point to a
 * visitor, which returns true to go on or false to stop. The fixture builds a repeatable crowd
 * with a dense clump, and the tests vary square size, range and spread, then add positions that
 * are not finite or are extremely large.
 */
#include "platform/navigation/NavMeshNeighbourGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

// Members scattered over 40 x 40 units, many in a packed clump near the middle.
class NeighbourGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> wide(-20.0f, 20.0f), clump(-1.5f, 1.5f);
        for (int i = 0; i < 600; ++i) {
            const bool packed = i % 3 == 0;
            points.push_back(
                {packed ? clump(random) : wide(random), 0.0f, packed ? clump(random) : wide(random)});
        }
        // The pointers refer to storage inside points, so they are taken after the vector has
        // finished growing.
        for (const auto& point : points)
            positions.push_back(point.data());
    }

    std::vector<std::array<float, 3>> points;
    std::vector<const float*> positions;
    NavMeshNeighbourGrid grid;
};

// Every member within `range` of the searched point is visited, and none twice, for searches narrower
// and wider than the squares; with the crowd in a small area (a bucket per square) and with one member
// far off (buckets shared by hashing).
TEST_F(NeighbourGrid, ASearchVisitsEveryMemberInRangeOnce) {
    for (const bool oneFarOff : {false, true}) {
        if (oneFarOff)
            points.push_back({5000.0f, 0.0f, -7000.0f});
        // Adding the far member may move the storage of points, which would leave the old pointers
        // dangling, so they are all collected again before Fill.
        positions.clear();
        for (const auto& point : points)
            positions.push_back(point.data());
        for (const float cellSize : {0.7f, 3.0f}) {
            grid.Fill(positions, cellSize);
            for (const float range : {0.5f, 3.0f, 9.0f}) {
                // The centres are the clump, a sparse spot, a corner of the area and the far
                // member's place. Before that member is added, the last search has nobody in
                // range.
                for (const std::array<float, 2> at : {std::array<float, 2>{0.0f, 0.0f},
                                                      {7.3f, -12.1f},
                                                      {-19.9f, 19.9f},
                                                      {5000.0f, -7000.0f}}) {
                    // A multiset keeps repeats, so a member reached through two buckets would show
                    // a count of 2.
                    std::multiset<int> visited;
                    grid.ForEachNear(at[0], at[1], range, [&](const NavMeshNeighbourGrid::Entry& entry) {
                        visited.insert(entry.member);
                        EXPECT_EQ(entry.x, points[entry.member][0]);
                        EXPECT_EQ(entry.z, points[entry.member][2]);
                        return true;
                    });
                    for (int member = 0; member < static_cast<int>(points.size()); ++member) {
                        const float dx = points[member][0] - at[0], dz = points[member][2] - at[1];
                        // Members in range must appear exactly once. Those outside may still be
                        // visited, as the visitor is not promised an exact distance filter, but
                        // not twice.
                        if (dx * dx + dz * dz <= range * range)
                            EXPECT_EQ(visited.count(member), 1u) << "member " << member << " range " << range;
                        else
                            EXPECT_LE(visited.count(member), 1u) << "member " << member << " range " << range;
                    }
                }
            }
        }
    }
}

TEST_F(NeighbourGrid, ASearchStopsWhenTheVisitSaysSo) {
    grid.Fill(positions, 3.0f);
    int visits = 0;
    // The tenth visit returns false, so a count of exactly 10 shows that the search ended there
    // and did not just skip to another square.
    grid.ForEachNear(0.2f, 0.2f, 3.0f, [&](const NavMeshNeighbourGrid::Entry&) { return ++visits < 10; });
    EXPECT_EQ(visits, 10) << "the clump holds far more than ten members within reach";
}

TEST_F(NeighbourGrid, BrokenPositionsStayInTheGridWithoutHidingOthers) {
    // NaN, infinity and 1e30 have no square number that fits an int, so turning them into one
    // needs care inside Fill.
    std::array<float, 3> lost{NAN, 0.0f, INFINITY};
    std::array<float, 3> far{1e30f, 0.0f, -1e30f};
    positions.push_back(lost.data());
    positions.push_back(far.data());
    grid.Fill(positions, 3.0f);
    int found = 0;
    // The search sits on member 0, which is in the clump, with a tiny range. It must still be
    // found exactly once; whether the broken members are visited too is left open.
    grid.ForEachNear(points[0][0], points[0][2], 0.01f, [&](const NavMeshNeighbourGrid::Entry& entry) {
        found += entry.member == 0 ? 1 : 0;
        return true;
    });
    EXPECT_EQ(found, 1);
}

}  // namespace
