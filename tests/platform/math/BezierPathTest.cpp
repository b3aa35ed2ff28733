/*
 * Checks that points along a Bezier path are spaced by travelled distance, and that this still
 * holds after its anchors or placement change. An anchor lists position, in handle and out handle
 * in local space, while SetAnchorPoint() and the point queries work in world space through the
 * localToWorld matrix. Several tests read Length() before a change, so that a measurement kept
 * from the old shape would be noticed. The last two compare one shared path with a fresh one given
 * the same ends.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/math/BezierPath.h"
#include "platform/math/MathUtil.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight line from (0, 0, 0) to (10, 0, 0) whose handles bunch the Bezier parameter towards the end:
// at parameter 0.25 the raw curve is already at x = 4.8, so only an arc-length lookup gives x = 2.5.
BezierPath StraightUnevenPath() {
    return BezierPath({{{0, 0, 0}, {0, 0, 0}, {8, 0, 0}}, {{10, 0, 0}, {9, 0, 0}, {10, 0, 0}}});
}

// A short straight segment of length 2 along x, then a long curved one that leaves anchor 1 smoothly.
BezierPath UnevenTwoSegmentPath() {
    return BezierPath({{{0, 0, 0}, {0, 0, 0}, {1.8f, 0, 0}},
                       {{2, 0, 0}, {1.9f, 0, 0}, {8, 0, 0}},
                       {{12, 0, 10}, {12, 0, 4}, {12, 0, 10}}});
}

glm::mat4 MoveTurnAndDouble() {
    // Applied from right to left: double, turn, then move. Local (10, 0, 0) becomes (20, 0, 0),
    // then (0, 0, -20), then (5, 0, -20).
    return glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)) * glm::mat4_cast(MathUtil::Euler({0, 90, 0})) *
           glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
}

}  // namespace

TEST(BezierPath, StraightPathIsParametrisedByDistance) {
    const BezierPath path = StraightUnevenPath();
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    for (float fraction : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        ExpectNear(path.GetPointAtFraction(fraction), {10.0f * fraction, 0, 0});
    }
    ExpectNear(path.GetPointBetweenAnchors(0, 0.25f), {2.5f, 0, 0});
}

TEST(BezierPath, EqualFractionsCoverEqualLengthsAcrossUnevenSegments) {
    const BezierPath path = UnevenTwoSegmentPath();
    const float length = path.Length();
    constexpr int kSteps = 50;
    float travelled = 0.0f;
    glm::vec3 previous = path.GetPointAtFraction(0.0f);
    for (int step = 1; step <= kSteps; ++step) {
        const glm::vec3 point = path.GetPointAtFraction(static_cast<float>(step) / kSteps);
        const float stepLength = glm::distance(previous, point);
        // Straight chords stand in for arc lengths, which is close enough at 50 steps; hence the
        // margin of 1% for one step and 0.5% for the sum.
        EXPECT_NEAR(stepLength, length / kSteps, length / kSteps * 0.01f) << "step " << step;
        travelled += stepLength;
        previous = point;
    }
    EXPECT_NEAR(travelled, length, length * 0.005f);
    // The first segment is 2 long, so its end sits at that share of the whole length.
    ExpectNear(path.GetPointAtFraction(2.0f / length), path.GetAnchorPoint(1), 1e-2f);
}

TEST(BezierPath, PointsBetweenAnchorsStartAndEndOnTheAnchors) {
    const BezierPath path = UnevenTwoSegmentPath();
    for (int segment = 0; segment < path.AnchorCount() - 1; ++segment) {
        ExpectNear(path.GetPointBetweenAnchors(segment, 0.0f), path.GetAnchorPoint(segment), 1e-5f);
        ExpectNear(path.GetPointBetweenAnchors(segment, 1.0f), path.GetAnchorPoint(segment + 1), 1e-5f);
    }
    // Halfway along the curved segment by its own length is the same place as by the whole path's.
    const float length = path.Length();
    // The first segment is straight and 2 long, so the rest belongs to the curved one, whose
    // midpoint lies 2 + curvedLength / 2 along the path.
    const float curvedLength = length - 2.0f;
    ExpectNear(path.GetPointBetweenAnchors(1, 0.5f),
               path.GetPointAtFraction((2.0f + curvedLength / 2) / length), 1e-2f);
}

TEST(BezierPath, IndicesAndFractionsOutOfRangeAreClamped) {
    const BezierPath path = UnevenTwoSegmentPath();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(path.AnchorCount(), 3);
    // With three anchors the valid indices are 0 to 2 for anchors and 0 to 1 for segments;
    // anything outside goes to the nearer end.
    EXPECT_EQ(path.GetAnchorPoint(-3), path.GetAnchorPoint(0));
    EXPECT_EQ(path.GetAnchorPoint(7), path.GetAnchorPoint(2));
    EXPECT_EQ(path.GetPointBetweenAnchors(-2, 0.3f), path.GetPointBetweenAnchors(0, 0.3f));
    EXPECT_EQ(path.GetPointBetweenAnchors(9, 0.3f), path.GetPointBetweenAnchors(1, 0.3f));
    ExpectNear(path.GetPointBetweenAnchors(0, 2.0f), path.GetAnchorPoint(1), 1e-5f);
    ExpectNear(path.GetPointAtFraction(-1.0f), path.GetAnchorPoint(0), 1e-5f);
    ExpectNear(path.GetPointAtFraction(3.0f), path.GetAnchorPoint(2), 1e-5f);
    // Comparisons with NaN are false, so a plain range check could let it through; it must read as
    // the start.
    ExpectNear(path.GetPointAtFraction(kNaN), path.GetAnchorPoint(0), 1e-5f);
}

TEST(BezierPath, PathsWithoutSegmentsAreSinglePoints) {
    // With no anchors, every query gives the placement's origin.
    const BezierPath empty({}, glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)));
    EXPECT_EQ(empty.AnchorCount(), 0);
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.GetPointAtFraction(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(empty.GetPointBetweenAnchors(0, 0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(empty.GetAnchorPoint(0), glm::vec3(1, 2, 3));

    const BezierPath single({{{4, 5, 6}, {0, 0, 0}, {9, 9, 9}}});
    EXPECT_EQ(single.Length(), 0.0f);
    EXPECT_EQ(single.GetPointAtFraction(0.7f), glm::vec3(4, 5, 6));
    EXPECT_EQ(single.GetPointBetweenAnchors(3, 0.7f), glm::vec3(4, 5, 6));

    // Two anchors do make a segment here, but one of length zero, so a division by the length must
    // not reach the result as NaN.
    const BezierPath collapsed({{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}});
    EXPECT_EQ(collapsed.Length(), 0.0f);
    EXPECT_EQ(collapsed.GetPointAtFraction(0.5f), glm::vec3(1, 1, 1));
    EXPECT_EQ(collapsed.GetPointBetweenAnchors(0, 0.5f), glm::vec3(1, 1, 1));
}

TEST(BezierPath, PlacementMovesTurnsAndScalesEveryPoint) {
    BezierPath path = StraightUnevenPath();
    // Measured once before the placement changes, so the 20 below shows that the doubling leads to
    // a new measurement.
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    path.SetLocalToWorld(MoveTurnAndDouble());
    ExpectNear(path.GetAnchorPoint(0), {5, 0, 0});
    ExpectNear(path.GetAnchorPoint(1), {5, 0, -20});
    EXPECT_NEAR(path.Length(), 20.0f, 2e-3f);
    ExpectNear(path.GetPointAtFraction(0.25f), {5, 0, -5}, 2e-3f);
}

TEST(BezierPath, MovingAnAnchorCarriesItsHandlesAndRemeasures) {
    BezierPath path = StraightUnevenPath();
    path.SetLocalToWorld(glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)));
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);

    // World x = 25 less the placement's 5 is local 20. The anchor moves by 10, so its handles go
    // from 9 to 19 and from 10 to 20.
    path.SetAnchorPoint(1, {25, 0, 0});
    ExpectNear(path.GetAnchorPoint(1), {25, 0, 0}, 1e-5f);
    ExpectNear(path.anchors()[1].position, {20, 0, 0}, 1e-5f);
    ExpectNear(path.anchors()[1].handleIn, {19, 0, 0}, 1e-5f);
    ExpectNear(path.anchors()[1].handleOut, {20, 0, 0}, 1e-5f);
    EXPECT_NEAR(path.Length(), 20.0f, 1e-3f);
    ExpectNear(path.GetPointAtFraction(0.5f), {15, 0, 0});
}

TEST(BezierPath, FlightAnchorsSetInTheWorldAreTheSegmentEnds) {
    BezierPath path = UnevenTwoSegmentPath();
    path.SetLocalToWorld(MoveTurnAndDouble());
    const glm::vec3 start(-3, 1, 7);
    const glm::vec3 landing(4, 0, -2);
    // The ends are given in world space, so each has to pass through the inverse of a turned and
    // doubled placement and come back where it was put.
    path.SetAnchorPoint(0, start);
    path.SetAnchorPoint(1, landing);
    ExpectNear(path.GetPointBetweenAnchors(0, 0.0f), start);
    ExpectNear(path.GetPointBetweenAnchors(0, 1.0f), landing);
}

TEST(BezierPath, WritesToMissingAnchorsOrThroughAFlatPlacementAreIgnored) {
    BezierPath path = StraightUnevenPath();
    // Unlike reads, writes are not clamped: index 2 must not move anchor 1, nor -1 anchor 0.
    path.SetAnchorPoint(2, {1, 1, 1});
    path.SetAnchorPoint(-1, {1, 1, 1});
    EXPECT_EQ(path.anchors()[0].position, glm::vec3(0, 0, 0));
    EXPECT_EQ(path.anchors()[1].position, glm::vec3(10, 0, 0));

    // A scale of zero has no inverse, so no local position can be found for the world point and
    // the anchor stays.
    path.SetLocalToWorld(glm::scale(glm::mat4(1.0f), glm::vec3(0.0f)));
    path.SetAnchorPoint(1, {3, 3, 3});
    EXPECT_EQ(path.anchors()[1].position, glm::vec3(10, 0, 0));
    EXPECT_EQ(path.Length(), 0.0f);
}

TEST(BezierPath, ReplacingAnchorsRemeasures) {
    BezierPath path = StraightUnevenPath();
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    // The control points are evenly spaced at z = 0, 1, 2 and 3, so a third of the length is z =
    // 1.
    path.SetAnchors({{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}, {{0, 0, 3}, {0, 0, 2}, {0, 0, 3}}});
    EXPECT_NEAR(path.Length(), 3.0f, 1e-4f);
    ExpectNear(path.GetPointAtFraction(1.0f / 3.0f), {0, 0, 1});
}

// Loot flights share one path and move its anchors to their own ends every frame.
TEST(BezierPath, FlightsTakingTurnsOnOnePathEachReadTheirOwnCurve) {
    const glm::vec3 ends[2][2] = {{{-3, 1, 7}, {4, 0, -2}}, {{10, 2, 0}, {12, 0, 30}}};
    BezierPath shared = UnevenTwoSegmentPath();
    shared.SetLocalToWorld(MoveTurnAndDouble());
    for (int frame = 0; frame < 4; ++frame) {
        for (const auto& flight : ends) {
            // Built anew for each flight, so it holds nothing from another. The shared path can
            // match it because handles move along with their anchor, and earlier flights leave
            // their offsets as they were.
            BezierPath own = UnevenTwoSegmentPath();
            own.SetLocalToWorld(MoveTurnAndDouble());
            for (BezierPath* path : {&shared, &own}) {
                path->SetAnchorPoint(0, flight[0]);
                path->SetAnchorPoint(1, flight[1]);
            }
            const float t = 0.2f * static_cast<float>(frame + 1);
            ExpectNear(shared.GetPointBetweenAnchors(0, t), own.GetPointBetweenAnchors(0, t), 1e-4f);
            ExpectNear(shared.GetPointBetweenAnchors(0, 1.0f), flight[1]);
        }
    }
    // World y = 2 under a lift of 5 is local y = -3, which an inverse kept from the earlier matrix
    // would get wrong.
    shared.SetLocalToWorld(glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, 0)));
    shared.SetAnchorPoint(1, {1, 2, 3});
    ExpectNear(shared.GetAnchorPoint(1), {1, 2, 3}, 1e-5f);
    ExpectNear(shared.anchors()[1].position, {1, -3, 3}, 1e-5f);
}

// More flights than shapes a path remembers, each coming back to its shape in turn, and a placement
// change between rounds: every read still follows the path's own anchors and placement.
TEST(BezierPath, ManyFlightsTakingTurnsReadTheirOwnCurveAfterEveryChange) {
    BezierPath shared = UnevenTwoSegmentPath();
    for (int round = 0; round < 3; ++round) {
        // The extra offset is applied before the doubling, so the rounds stand 0, 2 and 4 units up
        // in the world.
        const glm::mat4 placement =
            glm::translate(MoveTurnAndDouble(), glm::vec3(0, static_cast<float>(round), 0));
        shared.SetLocalToWorld(placement);
        for (int flight = 0; flight < 11; ++flight) {
            const glm::vec3 start(static_cast<float>(flight), 1, -static_cast<float>(flight));
            // The landing's z runs from 0 to 50, so the flights differ in length as well as in
            // their ends.
            const glm::vec3 landing(4, 0, static_cast<float>(flight * flight) * 0.5f);
            BezierPath own = UnevenTwoSegmentPath();
            own.SetLocalToWorld(placement);
            for (BezierPath* path : {&shared, &own}) {
                path->SetAnchorPoint(0, start);
                path->SetAnchorPoint(1, landing);
            }
            for (float t : {0.1f, 0.5f, 0.9f})
                ExpectNear(shared.GetPointBetweenAnchors(0, t), own.GetPointBetweenAnchors(0, t), 1e-4f);
            // Length() takes in the second segment too, whose start moves with anchor 1.
            EXPECT_NEAR(shared.Length(), own.Length(), 1e-3f);
        }
    }
}
