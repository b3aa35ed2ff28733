/*
 * Runs agents on a floor cut in two by a fence and rebuilds the navigation mesh under them. SetUp
 * builds the world and the first mesh, so every test starts with the fence in place and an agent
 * standing at x = -8. The tests then hide the fence or move the floor, rebuild, and compare path
 * status and agent position before and after. Changes to the scene reach paths and agents only
 * once a rebuild has been swapped in.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationFixture.h"

namespace {

// The floor split in two by a fence along z = 0; an agent walks along the south half.
class NavigationRebuild : public NavigationFixture {
  protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        BuildWorld([this](Scene& s, GameObject& w) {
            // Twenty units wide around x = 0, the fence covers x from -10 to 10 and leaves no way
            // round its ends.
            fence = AddBox(s, &w, "fence", {0, 1, 0}, {20, 2, 0.5f});
            GameObject* walker = s.CreateObject("walker");
            walker->transform.SetPosition({-8, 0, -5});
            agent = walker->AddComponent<NavMeshAgent>();
            agent->speed = 2.0f;
        });
        ASSERT_TRUE(Rebuild());
    }

    static NavMeshPathStatus PathAcross() {
        // The path is new for each call, so the status never carries over from an earlier query.
        NavMeshPath path;
        NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path);
        return path.status;
    }

    glm::vec3 Position() const { return agent->transform().position(); }

    GameObject* fence = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavigationRebuild, RemovingTheFenceOpensAPathWhereThereWasNone) {
    EXPECT_EQ(PathAcross(), NavMeshPathStatus::PathPartial);
    fence->SetActive(false);
    EXPECT_EQ(PathAcross(), NavMeshPathStatus::PathPartial);  // the mesh changes only by a rebuild
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(PathAcross(), NavMeshPathStatus::PathComplete);
    fence->SetActive(true);
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(PathAcross(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavigationRebuild, AgentsKeepWalkingWhileTheWorkerBuildsAndAcrossTheSwap) {
    ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
    RunFrames(30);  // up to speed
    fence->SetActive(false);
    const auto operation = surface->UpdateNavMesh();
    // The furthest an agent may go in one frame at full speed, with a millimetre of slack for
    // rounding.
    const float maxStep = agent->speed * static_cast<float>(kStep) + 1e-3f;
    int frames = 0;
    // Counts only the frames that end with the operation done, so the checks cover the build, the
    // swap and the frames just after it. The frame limit ends the loop if the build never
    // finishes.
    for (int after = 0; after < 10 && frames < kRebuildFrameLimit; ++frames) {
        const glm::vec3 before = Position();
        RunPacedFrame();
        const float step = glm::distance(before, Position());
        EXPECT_GT(Position().x, before.x) << "stalled at frame " << frames;
        EXPECT_LE(step, maxStep) << "jumped at frame " << frames;
        EXPECT_TRUE(agent->isOnNavMesh());
        after += operation->isDone() ? 1 : 0;
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(PathAcross(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    RunFrames(60 * 10);
    EXPECT_LT(glm::distance(Position(), glm::vec3(8, 0, -5)), 0.1f);
}

TEST_F(NavigationRebuild, AnAgentOnTheNewMeshCanCrossWhereTheFenceWas) {
    ASSERT_TRUE(agent->SetDestination({-8, 0, 5}));
    RunFrames(2);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    fence->SetActive(false);
    ASSERT_TRUE(Rebuild());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete)
        << "stopped short, it plans anew at the swap";
    ASSERT_TRUE(agent->SetDestination({-8, 0, 5}));
    RunFrames(60 * 10);
    EXPECT_LT(glm::distance(Position(), glm::vec3(-8, 0, 5)), 0.1f);
}

TEST_F(NavigationRebuild, AgentsStandingWhereTheNewMeshEndsLeaveIt) {
    GameObject* floor = scene->Find("floor");
    floor->transform.SetPosition({40, -0.5f, 0});  // the floor moves away from under the agent
    ASSERT_TRUE(Rebuild());
    EXPECT_FALSE(agent->isOnNavMesh());
    // The target lies on the moved floor, yet an agent that is off the mesh cannot take a
    // destination.
    EXPECT_FALSE(agent->SetDestination({40, 0, 0}));
    floor->transform.SetPosition({0, -0.5f, 0});
    ASSERT_TRUE(Rebuild());
    EXPECT_TRUE(agent->isOnNavMesh());
    // Losing the mesh and getting it back leaves the agent where it stood.
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(-8, 0, -5)), 0.0f, 0.05f);
}

}  // namespace
