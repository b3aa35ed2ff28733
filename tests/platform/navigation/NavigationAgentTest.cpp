/*
 * Builds a small walled world with a finished mesh, gives agents destinations and steps the
 * simulation frame by frame, judging the outcome from transforms, velocities and paths. The base
 * fixture hands each test one agent already on the mesh; the tests for avoidance and for a crowd
 * or an obstacle in the way put more objects into that same scene. Setting a destination plans at
 * once, while movement, turning and arrival show after frames have run, so queries come straight
 * after the call and motion checks after the loop. The steering focus tests use a fixture of their
 * own, because they compare several complete runs and need a new world for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSteeringFocus.h"
#include "platform/navigation/NavigationFixture.h"

namespace {

// Keeps an agent that never arrives from hanging the test. At 60 frames to the simulated second,
// 1200 frames are 20 seconds.
constexpr int kWalkFrameLimit = 60 * 20;

// The floor with a wall along z = 0 from x = -10 to x = 5 (a gap at 5 < x < 10), an island floor to the
// east, and an agent standing at (-5, 0, -5).
class NavigationAgent : public NavigationFixture {
  protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The agent is created along with the boxes, before there is a mesh. That is why the setup
        // checks after the rebuild that the agent is on it: it has to be picked up when the mesh
        // arrives.
        BuildWorld([this](Scene& s, GameObject& w) {
            // Centre -2.5 and width 15 give x from -10 to 5; depth 0.5 gives z from -0.25 to 0.25.
            // The west end meets the floor's edge, so the east side is the way past.
            AddBox(s, &w, "wall", {-2.5f, 1.5f, 0.0f}, {15.0f, 3.0f, 0.5f});
            // Spans x from 27 to 33, while the main floor ends at x = 10. Its top is also at y =
            // 0, so the distance between them is what keeps it out of reach, not a height step.
            AddBox(s, &w, "island", {30.0f, -0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
            agent = AddAgent(s, "walker", {-5, 0, -5});
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // missing mesh.
        ASSERT_TRUE(Rebuild());
        ASSERT_TRUE(agent->isOnNavMesh());
    }

    static NavMeshAgent* AddAgent(Scene& s, std::string name, const glm::vec3& position) {
        // The object is positioned before the component is added, so the agent already finds its
        // starting point when it comes into being.
        GameObject* object = s.CreateObject(std::move(name));
        object->transform.SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }

    glm::vec3 Position() const { return agent->transform().position(); }

    // Runs frames until the agent stands still at the end of its path; false at the frame limit.
    bool WalkUntilArrived() {
        // Each frame runs before the check, because an agent with a new destination still has zero
        // velocity. Slow speed alone would also match a stopped agent, and a short remaining
        // distance alone one still moving. An agent with no path reports distance 0 and would pass
        // as arrived, so callers check the position as well.
        for (int frame = 0; frame < kWalkFrameLimit; ++frame) {
            RunFrames(1);
            if (!agent->pathPending() && glm::length(agent->velocity()) < 0.01f &&
                agent->remainingDistance() < 0.1f)
                return true;
        }
        return false;
    }

    // Set by the layout callback in SetUp and used by the tests without a null check. It does not
    // own the agent, which belongs to its object.
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavigationAgent, ReachesItsDestinationAsTheRemainingDistanceShrinks) {
    ASSERT_TRUE(agent->SetDestination({5, 0.5f, -5}));
    EXPECT_NEAR(agent->destination().y, 0.0f, 0.05f);  // the point is taken down onto the mesh
    // Infinity lets the first sample pass whatever it is; after that each sample is held against
    // the one before.
    float remaining = std::numeric_limits<float>::infinity();
    int checks = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        // Samples every tenth frame, so real progress lies between two samples and the small
        // tolerance has just rounding to absorb.
        if (agent->pathPending() || frame % 10 != 0)
            continue;
        EXPECT_TRUE(agent->hasPath());
        EXPECT_LE(agent->remainingDistance(), remaining + 1e-3f) << "frame " << frame;
        remaining = agent->remainingDistance();
        ++checks;
    }
    // Frames 0, 10, ... 290 make 30 possible samples. Asking for more than 20 keeps the shrinking
    // check from passing because most of them were skipped as pending.
    EXPECT_GT(checks, 20);
    EXPECT_LT(glm::distance(Position(), glm::vec3(5, 0, -5)), 0.1f);
    EXPECT_LT(remaining, 0.1f);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationAgent, ThePathIsKnownAsSoonAsTheDestinationIsSet) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // No frame has run yet, so the agent is still at x = -5 and the open line to x = 5 is 10 units
    // long. Two corners, start and end, mean that the path has no bend.
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.05f);
    ASSERT_EQ(agent->path().corners.size(), 2u);
    EXPECT_NEAR(glm::distance(agent->path().corners.back(), glm::vec3(5, 0, -5)), 0.0f, 0.05f);
    RunFrames(10);
    ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));  // a new destination mid-walk, as a chase does
    EXPECT_FALSE(agent->pathPending());
    // The agent has moved for ten frames, so the expected length is measured from where it is now.
    // The straight distance serves because nothing stands between the two points.
    EXPECT_NEAR(agent->remainingDistance(), glm::distance(Position(), glm::vec3(-5, 0, -8)), 0.05f);
}

TEST_F(NavigationAgent, WalksRoundTheWallThroughTheGap) {
    ASSERT_TRUE(agent->Warp({0, 0, -5}));
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_GT(agent->path().corners.size(), 2u);
    float speedSeen = 0.0f;
    // Ends on arrival or at the frame limit without telling which; the distance check after the
    // loop decides.
    for (int frame = 0; frame < kWalkFrameLimit && glm::distance(Position(), glm::vec3(0, 0, 5)) > 0.1f;
         ++frame) {
        const glm::vec3 before = Position();
        RunFrames(1);
        // True in the frame where z changes sign. Going from z = -0.03 to z = 0.02 is a crossing,
        // and x must then be beyond 5, where the wall ends.
        const bool crossing = (before.z < 0.0f) != (Position().z < 0.0f);
        if (crossing) {
            EXPECT_GT(Position().x, 5.0f) << "went through the wall";
        }
        // Measures speed from the distance really covered in a frame, not from what the agent
        // reports. The maximum must come close to the set speed, which shows both that it is
        // reached and that it is not exceeded.
        speedSeen = std::max(speedSeen, glm::distance(before, Position()) / static_cast<float>(kStep));
    }
    EXPECT_LT(glm::distance(Position(), glm::vec3(0, 0, 5)), 0.1f);
    EXPECT_NEAR(speedSeen, agent->speed, 0.2f);
}

float LengthOf(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    // Starting at 1 makes an empty list or a single corner give 0, with no unsigned subtraction
    // from a size of zero.
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// The length of a path planned afresh from the agent to `to`.
float FreshPathLength(const NavMeshAgent& walker, const glm::vec3& to) {
    NavMeshPath fresh;
    // Plans from the simulated position, the same point the agent's own path starts from, so the
    // two lengths can be compared. EXPECT is used because ASSERT cannot appear in a function that
    // returns a value.
    EXPECT_TRUE(NavMesh::CalculatePath(walker.nextPosition(), to, fresh));
    return LengthOf(fresh.corners);
}

// A chase: the destination is set again every frame as the target walks west along the wall's south side,
// then north through the gap and back east along its north side, so the path keeps gaining polygons at
// its end. Right after each call the path ends at the new point and is about as short as a fresh plan.
TEST_F(NavigationAgent, AChasedDestinationKeepsACompletePathToWhereTheTargetIsNow) {
    ASSERT_TRUE(agent->Warp({-8, 0, -8}));
    // The target goes from x = -6 to x = 7.5 at z = -2, crosses to z = 2 and returns to x = -6. A
    // long leg is 13.5 units in 60 steps, or 0.225 units per frame.
    const std::vector<glm::vec3> legs = {{-6, 0, -2}, {7.5f, 0, -2}, {7.5f, 0, 2}, {-6, 0, 2}};
    float worstExcess = 0.0f;
    for (size_t leg = 1; leg < legs.size(); ++leg) {
        for (int step = 0; step < 60; ++step) {
            // The step fraction stops at 59/60, and the next leg starts exactly at the corner, so
            // no target is given twice.
            const glm::vec3 target = glm::mix(legs[leg - 1], legs[leg], static_cast<float>(step) / 60.0f);
            ASSERT_TRUE(agent->SetDestination(target));
            ASSERT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
            const std::vector<glm::vec3> corners = agent->path().corners;
            ASSERT_FALSE(corners.empty());
            EXPECT_LT(glm::distance(corners.back(), agent->destination()), 1e-3f);
            EXPECT_LT(glm::distance(agent->destination(), target), 0.05f);
            // Taken before the frame runs, while both lengths still start from the same place.
            // Starting from 0, the maximum records just the cases where the followed path is
            // longer than the fresh one.
            worstExcess = std::max(worstExcess, agent->remainingDistance() - FreshPathLength(*agent, target));
            RunFrames(1);
        }
    }
    EXPECT_LT(worstExcess, 1.0f) << "the followed path strays far from the shortest way";
    const std::vector<glm::vec3> corners = agent->path().corners;
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](const glm::vec3& c) { return c.x > 5.0f; }))
        << "the way to the target north of the wall leads through the gap";
}

// A destination that jumps (a respawn, a new target) cannot be slid to: it is planned afresh at once.
TEST_F(NavigationAgent, ADestinationThatJumpsBehindTheWallIsPlannedAfresh) {
    ASSERT_TRUE(agent->SetDestination({-5, 0, -3}));
    RunFrames(1);
    // The two destinations are 6 units apart in a straight line but on opposite sides of the wall,
    // so extending the old path straight to the new point would cut through it.
    ASSERT_TRUE(agent->SetDestination({-5, 0, 3}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->remainingDistance(), FreshPathLength(*agent, {-5, 0, 3}), 0.05f);
    // From x near -5 the way to the gap covers more than 10 units and the way back as many, over
    // 20 in all. The straight line is about 8, so 15 separates the two clearly.
    EXPECT_GT(agent->remainingDistance(), 15.0f) << "the way leads round the wall through the gap";
}

TEST_F(NavigationAgent, AStoppedAgentStandsStillAndWalksOnWhenResumed) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(30);
    agent->isStopped = true;
    // One frame lets the stop take effect before the position is recorded; the 60 that follow must
    // then leave it exactly equal.
    RunFrames(1);
    const glm::vec3 stoppedAt = Position();
    RunFrames(60);
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // Stopping keeps the path, which is why clearing the flag is enough to walk on without setting
    // the destination again.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 1.0f);

    agent->isStopped = false;
    RunFrames(10);
    EXPECT_GT(Position().x, stoppedAt.x);
    EXPECT_TRUE(WalkUntilArrived());
    EXPECT_LT(glm::distance(Position(), glm::vec3(5, 0, -5)), 0.1f);
}

TEST_F(NavigationAgent, WarpPlacesTheAgentOnTheMeshWithoutAPath) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(10);
    // The point is 1 unit above the floor and the agent lands at y = 0. The frames afterwards show
    // that the earlier destination is no longer pursued.
    ASSERT_TRUE(agent->Warp({3, 1, 3}));
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(3, 0, 3)), 0.0f, 0.05f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    RunFrames(30);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(3, 0, 3)), 0.0f, 0.05f);

    // A warp to where there is no mesh returns false but still moves the transform to the exact
    // point and takes the agent off the mesh. Destinations are refused from then on, until a warp
    // back onto the floor succeeds.
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(Position(), glm::vec3(50, 0, 50));
    EXPECT_FALSE(agent->SetDestination({0, 0, -5}));
    RunFrames(5);
    ASSERT_TRUE(agent->Warp({-3, 0, -3}));
    EXPECT_TRUE(agent->SetDestination({-3, 0, -6}));
}

TEST_F(NavigationAgent, AnAgentPlacedByHandWalksOnFromThere) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(20);
    // Moves the transform directly instead of warping. Unlike a warp this keeps the destination:
    // the agent arrives without a new SetDestination. The tolerance of 0.2 leaves room for the
    // walking done in the one frame.
    agent->transform().SetPosition({0, 0, -8});
    RunFrames(1);
    EXPECT_LT(glm::distance(Position(), glm::vec3(0, 0, -8)), 0.2f);
    EXPECT_TRUE(WalkUntilArrived());
    EXPECT_LT(glm::distance(Position(), glm::vec3(5, 0, -5)), 0.1f);
}

TEST_F(NavigationAgent, AHaltedAgentLeavesItsTransformToWhoeverMovesIt) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    agent->isStopped = true;
    // The height rises from 0.3 to 3 units above the floor. Exact equality after each frame shows
    // that a stopped agent neither pulls the transform back to the mesh nor writes it in another
    // way, even with a path set.
    for (int frame = 1; frame <= 10; ++frame) {
        const glm::vec3 flight{-5.0f, 0.3f * frame, -5.0f};  // lifted as by a spawn flight
        agent->transform().SetPosition(flight);
        RunFrames(1);
        EXPECT_EQ(Position(), flight);
    }
}

TEST_F(NavigationAgent, DestinationsOffTheMeshAreRefused) {
    EXPECT_FALSE(agent->SetDestination({0, 50, 0}));
    EXPECT_FALSE(agent->hasPath());
    // Without a path the remaining distance is 0, the same as on arrival, so a caller has to ask
    // hasPath to tell the two apart.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    RunFrames(10);
    EXPECT_EQ(Position(), glm::vec3(-5, 0, -5));
}

TEST_F(NavigationAgent, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
    // Accepted although the island cannot be reached; the partial status is what tells the caller.
    // Arrival is measured to the end of the path, so the agent counts as arrived at the floor's
    // east edge, between x = 9 and x = 10.
    ASSERT_TRUE(agent->SetDestination({30, 0, 0}));
    EXPECT_TRUE(WalkUntilArrived());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_GT(Position().x, 9.0f);
    EXPECT_LT(Position().x, 10.0f);
}

TEST_F(NavigationAgent, TheStoppingDistanceHaltsItShortOfTheDestination) {
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(300);
    // Between 1.8 and 2 units left means a halt at x between 3 and 3.2: inside the stopping
    // distance, but not far inside it.
    const float left = glm::distance(Position(), glm::vec3(5, 0, -5));
    EXPECT_LE(left, 2.0f);
    EXPECT_GT(left, 1.8f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST_F(NavigationAgent, WithUpdatePositionOffOnlyTheNextPositionMoves) {
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(60);
    EXPECT_EQ(Position(), glm::vec3(-5, 0, -5));
    // The simulation goes on from x = -5 past x = -3 while the transform stays put, leaving the
    // caller to apply the next position.
    EXPECT_GT(agent->nextPosition().x, -3.0f);
}

TEST_F(NavigationAgent, TurnsTowardsItsVelocityAtTheAngularSpeed) {
    agent->angularSpeed = 90.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));  // straight along +x; the agent faces +z
    float turned = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        const glm::quat before = agent->transform().rotation();
        RunFrames(1);
        const float step = MathUtil::Angle(before, agent->transform().rotation());
        // At 60 frames a second the limit is 1.5 degrees a frame, so 30 frames turn at most 45
        // degrees; the check below asks for more than 30 of them.
        EXPECT_LE(step, 90.0f * kStep + 1e-3f);
        turned += step;
    }
    EXPECT_GT(turned, 30.0f);
    RunFrames(60);
    // After 90 frames up to 135 degrees were available for the quarter turn. A forward x above
    // 0.99 means facing within about 8 degrees of +x.
    EXPECT_GT(agent->transform().forward().x, 0.99f);

    // The agent now walks back towards -x, so still facing +x shows that the rotation is left
    // alone.
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({-5, 0, -5}));
    RunFrames(60);
    EXPECT_GT(agent->transform().forward().x, 0.99f);
}

TEST_F(NavigationAgent, SpeedAndAccelerationBoundTheWalk) {
    agent->speed = 2.0f;
    agent->acceleration = 4.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(15);  // a quarter second: at most 1 unit per second so far
    EXPECT_LE(glm::length(agent->velocity()), 1.0f + 0.05f);
    RunFrames(60);
    // At 4 units per second squared the speed of 2 is reached after half a second. By 75 frames
    // the agent has covered about 2 of the 10 units, so it is not yet slowing for the end.
    EXPECT_NEAR(glm::length(agent->velocity()), 2.0f, 0.05f);
}

TEST_F(NavigationAgent, ADisabledAgentLeavesTheCrowdAndRejoinsWhereItStands) {
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    RunFrames(20);
    agent->SetEnabled(false);
    // Checked before another frame runs: disabling takes effect within the call, and so does
    // enabling below. The path does not survive, so a re-enabled agent needs a new destination.
    EXPECT_FALSE(agent->isOnNavMesh());
    const glm::vec3 left = Position();
    RunFrames(20);
    EXPECT_EQ(Position(), left);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
}

// Two agents head-on along z = -5, a hair apart sideways; with avoidance they pass each other at a
// distance, without it they run into each other.
struct AvoidanceCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters
    // and digits.
    const char* name;
    NavMeshAgent::ObstacleAvoidanceType type;
    bool keepsApart;
};

class NavigationAvoidance : public NavigationAgent, public ::testing::WithParamInterface<AvoidanceCase> {};

TEST_P(NavigationAvoidance, DecidesWhetherAgentsStepAroundEachOther) {
    // Added after the rebuild, and still able to take a destination before any frame has run. The
    // offset of 0.05 in z keeps the meeting from being perfectly symmetric.
    NavMeshAgent* other = AddAgent(*scene, "other", {5, 0, -5.05f});
    agent->obstacleAvoidanceType = other->obstacleAvoidanceType = GetParam().type;
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    ASSERT_TRUE(other->SetDestination({-5, 0, -5}));
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        closest = std::min(closest, glm::distance(Position(), other->transform().position()));
    }
    // The centre distance at which the two discs just touch. With radii of 0.4 that would be 0.8:
    // avoidance must keep them more than 0.72 apart, and without it they must come closer than
    // 0.6. The band between fits neither outcome.
    const float touching = agent->radius + other->radius;
    if (GetParam().keepsApart)
        EXPECT_GT(closest, touching * 0.9f);
    else
        EXPECT_LT(closest, touching * 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    Types, NavigationAvoidance,
    ::testing::Values(
        AvoidanceCase{"None", NavMeshAgent::ObstacleAvoidanceType::NoObstacleAvoidance, false},
        AvoidanceCase{"Low", NavMeshAgent::ObstacleAvoidanceType::LowQualityObstacleAvoidance, true},
        AvoidanceCase{"High", NavMeshAgent::ObstacleAvoidanceType::HighQualityObstacleAvoidance, true}),
    [](const auto& info) { return info.param.name; });

// Two squads of four (squares of 1.2 units) cross head-on along z = -5. Each agent has squad mates
// near enough to count as crowded, so they steer with the cheaper avoidance, and still no one comes
// nearer anyone of the other squad than almost touching, and every agent gets to its own end point.
TEST_F(NavigationAgent, CrowdedSquadsCrossingHeadOnStepAroundEachOtherAndArrive) {
    // The fixture's agent stands at (-5, 0, -5), in the midst of the eastward squad's starting
    // square, and would be in its way. Its radius is still read below.
    agent->SetEnabled(false);
    struct Walker {
        NavMeshAgent* agent;
        glm::vec3 end;
    };
    std::vector<Walker> east, west;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the integer division the row: i = 0 to 3 give (0,
        // -0.6), (1.2, -0.6), (0, 0.6) and (1.2, 0.6) in x and z.
        const glm::vec3 offset(static_cast<float>(i % 2) * 1.2f, 0.0f,
                               static_cast<float>(i / 2) * 1.2f - 0.6f);
        NavMeshAgent* eastward = AddAgent(*scene, "eastward", glm::vec3(-6.0f, 0.0f, -5.0f) + offset);
        NavMeshAgent* westward = AddAgent(*scene, "westward", glm::vec3(5.0f, 0.0f, -5.05f) + offset);
        // Each end point uses the walker's own offset, so a squad keeps its formation and its
        // squares swap places, 11 units apart.
        east.push_back({eastward, glm::vec3(5.0f, 0.0f, -5.0f) + offset});
        west.push_back({westward, glm::vec3(-6.0f, 0.0f, -5.0f) + offset});
    }
    for (const std::vector<Walker>* squad : {&east, &west}) {
        for (const Walker& walker : *squad)
            ASSERT_TRUE(walker.agent->SetDestination(walker.end));
    }
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        // Compares the 16 pairs across the squads; distances between squad mates are left out, as
        // they may walk close together.
        for (const Walker& a : east) {
            for (const Walker& b : west)
                closest = std::min(
                    closest, glm::distance(a.agent->transform().position(), b.agent->transform().position()));
        }
    }
    // No radius is changed in this test, so the fixture agent's stands for all walkers, and twice
    // that is the touching distance.
    EXPECT_GT(closest, 2.0f * agent->radius * 0.95f);
    for (const std::vector<Walker>* squad : {&east, &west}) {
        for (const Walker& walker : *squad)
            EXPECT_LT(glm::distance(walker.agent->transform().position(), walker.end), 0.75f);
    }
}

// An obstacle of radius 1 stands on the agent's straight line from x = -5 to x = 5 along z = -5.
struct ObstacleCase {
    const char* name;
    bool obstacleEnabled;
};

class NavigationObstacle : public NavigationAgent, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(NavigationObstacle, AgentsWalkRoundAnEnabledObstacleOnly) {
    GameObject* blocker = scene->CreateObject("blocker");
    blocker->transform.SetPosition({0, 0, -5});
    auto* obstacle = blocker->AddComponent<NavMeshObstacle>();
    obstacle->radius = 1.0f;
    obstacle->SetEnabled(GetParam().obstacleEnabled);
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        closest = std::min(closest, glm::distance(Position(), blocker->transform.position()));
    }
    // Holds in both cases: walking round the obstacle must not cost the agent its destination.
    EXPECT_LT(glm::distance(Position(), glm::vec3(5, 0, -5)), 0.2f);
    // Enabled, the obstacle must keep the agent about the sum of both radii away; disabled, the
    // agent passes within 0.1 of its centre, so the detour in the first case is the obstacle's
    // doing.
    if (GetParam().obstacleEnabled)
        EXPECT_GT(closest, (obstacle->radius + agent->radius) * 0.9f);
    else
        EXPECT_LT(closest, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(States, NavigationObstacle,
                         ::testing::Values(ObstacleCase{"Enabled", true}, ObstacleCase{"Disabled", false}),
                         [](const auto& info) { return info.param.name; });

// Two agents with the avoidance given walk head-on along z = -5, a hair apart sideways, in a fresh world,
// watched from `focus` when there is one; the first agent's positions, frame by frame.
class NavigationSteeringFocus : public NavigationFixture {
  protected:
    struct Focus {
        glm::vec3 position;
        float range;
    };

    std::vector<glm::vec3> HeadOnWalk(NavMeshAgent::ObstacleAvoidanceType type, std::optional<Focus> focus) {
        // Walks are compared for exact equality, so each starts from the same clock as well as
        // from a newly built world.
        Time::Reset();
        BuildWorld();
        EXPECT_TRUE(Rebuild());
        // Without a focus no watcher is created at all, which gives the plain runs that the others
        // are compared with.
        if (focus) {
            GameObject* watcher = scene->CreateObject("watcher");
            watcher->transform.SetPosition(focus->position);
            watcher->AddComponent<NavMeshSteeringFocus>()->fineSteeringRange = focus->range;
        }
        NavMeshAgent* walker = AddWalker({-5, 0, -5}, type);
        NavMeshAgent* other = AddWalker({5, 0, -5.05f}, type);
        EXPECT_TRUE(walker->SetDestination({5, 0, -5}));
        EXPECT_TRUE(other->SetDestination({-5, 0, -5}));
        std::vector<glm::vec3> walk;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            // One entry per frame, 240 in all, so two walks are equal when the agent was in the
            // same place in every frame.
            walk.push_back(walker->transform().position());
        }
        return walk;
    }

    NavMeshAgent* AddWalker(const glm::vec3& position, NavMeshAgent::ObstacleAvoidanceType type) {
        GameObject* object = scene->CreateObject("walker");
        object->transform.SetPosition(position);
        auto* walker = object->AddComponent<NavMeshAgent>();
        walker->obstacleAvoidanceType = type;
        return walker;
    }
};

TEST_F(NavigationSteeringFocus, AgentsFarFromTheFocusSteerAsInACrowdAndNearOnesAsTheyAsk) {
    using Avoidance = NavMeshAgent::ObstacleAvoidanceType;
    const auto asAsked = HeadOnWalk(Avoidance::HighQualityObstacleAvoidance, std::nullopt);
    const auto cheap = HeadOnWalk(Avoidance::LowQualityObstacleAvoidance, std::nullopt);
    // If both qualities gave the same walk, the comparisons below would hold whatever the focus
    // did.
    ASSERT_NE(asAsked, cheap) << "the two qualities must steer differently here for the test to tell";
    // The focus lies midway on the agents' line, whose ends are 5 units away, so the whole walk is
    // within its range of 15 and the requested high quality applies.
    EXPECT_EQ(HeadOnWalk(Avoidance::HighQualityObstacleAvoidance, Focus{{0, 0, -5}, 15.0f}), asAsked);
    EXPECT_EQ(HeadOnWalk(Avoidance::HighQualityObstacleAvoidance, Focus{{0, 0, 8}, 3.0f}), cheap)
        << "13 units from the focus, beyond its range of 3";
}

}  // namespace
