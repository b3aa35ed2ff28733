#include <gtest/gtest.h>

#include <vector>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCrowdWorkers.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace {

// Enough agents that the crowd's update shares its passes out.
constexpr int kAgents = NavMeshCrowdWorkers::kSmallestSharedPass + 64;
constexpr int kColumns = 36;

// A crowd in two blocks, 36 agents a row, on either side of a wall with a gap on a 50 x 50 floor, each
// block crossing to the other's side: packed enough that they push and steer round each other.
class NavigationCrowdThreads : public NavigationFixture {
  protected:
    // Every agent's position after each of 180 frames, with the crowd updated on `threads` threads.
    std::vector<glm::vec3> Walk(int threads) {
        Time::Reset();
        BuildWorld([](Scene& s, GameObject& w) {
            AddBox(s, &w, "wide floor", {0.0f, -0.5f, 0.0f}, {50.0f, 1.0f, 50.0f});
            AddBox(s, &w, "wall", {-2.0f, 1.5f, 0.0f}, {36.0f, 3.0f, 0.5f});
        });
        EXPECT_TRUE(Rebuild());
        scene->service<NavigationWorld>().SetCrowdThreads(threads);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < kAgents; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const float x = -18.0f + static_cast<float>((i / 2) % kColumns);
            const float z = side * (1.5f + static_cast<float>(i / (2 * kColumns)));
            GameObject* object = scene->CreateObject("walker");
            object->transform.SetPosition({x, 0.0f, z});
            NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
            EXPECT_TRUE(agent->SetDestination({-x, 0.0f, -z}));
            agents.push_back(agent);
        }
        std::vector<glm::vec3> positions;
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            for (const NavMeshAgent* agent : agents)
                positions.push_back(agent->transform().position());
        }
        return positions;
    }
};

TEST_F(NavigationCrowdThreads, AgentsMoveTheSameWhateverTheNumberOfThreads) {
    const std::vector<glm::vec3> alone = Walk(1);
    ASSERT_NE(alone.front(), alone[alone.size() - kAgents]) << "the crowd must move for the test to tell";
    EXPECT_EQ(Walk(4), alone);
    EXPECT_EQ(Walk(3), alone);
}

}  // namespace
