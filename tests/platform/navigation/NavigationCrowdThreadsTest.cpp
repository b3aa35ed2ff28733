#include <gtest/gtest.h>

#include <vector>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace {

// A crowd of 160 agents in two blocks on either side of a wall with a gap, each block crossing to the
// other's side: packed enough that they push and steer round each other, and large enough that the
// update shares its work out.
class NavigationCrowdThreads : public NavigationFixture {
  protected:
    // Every agent's position after each of 240 frames, with the crowd updated on `threads` threads.
    std::vector<glm::vec3> Walk(int threads) {
        Time::Reset();
        BuildWorld([](Scene& s, GameObject& w) {
            AddBox(s, &w, "wall", {-2.0f, 1.5f, 0.0f}, {16.0f, 3.0f, 0.5f});
        });
        EXPECT_TRUE(Rebuild());
        scene->service<NavigationWorld>().SetCrowdThreads(threads);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 160; ++i) {
            const bool north = i % 2 == 0;
            const float x = -8.0f + static_cast<float>((i / 2) % 16);
            const float z = (north ? 1.5f : -1.5f) + (north ? 1.0f : -1.0f) * static_cast<float>(i / 32);
            GameObject* object = scene->CreateObject("walker");
            object->transform.SetPosition({x, 0.0f, z});
            NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
            EXPECT_TRUE(agent->SetDestination({-x, 0.0f, -z}));
            agents.push_back(agent);
        }
        std::vector<glm::vec3> positions;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            for (const NavMeshAgent* agent : agents)
                positions.push_back(agent->transform().position());
        }
        return positions;
    }
};

TEST_F(NavigationCrowdThreads, AgentsMoveTheSameWhateverTheNumberOfThreads) {
    const std::vector<glm::vec3> alone = Walk(1);
    ASSERT_NE(alone.front(), alone[alone.size() - 160]) << "the crowd must move for the test to tell";
    EXPECT_EQ(Walk(4), alone);
    EXPECT_EQ(Walk(3), alone);
}

}  // namespace
