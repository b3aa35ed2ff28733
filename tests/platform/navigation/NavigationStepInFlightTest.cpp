#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <ostream>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/ExecutionOrders.h"

namespace {

// A walker crossing the floor while the frame's step is in flight, and a subject walking apart and an
// obstacle for the call under test to use.
class NavigationStepInFlight : public NavigationFixture {
  public:
    void SetUp() override {
        NavigationFixture::SetUp();
        BuildWorld();
        ASSERT_TRUE(Rebuild());
        walker = AddAgent({-8.0f, 0.0f, -8.0f});
        subject = AddAgent({6.0f, 0.0f, -6.0f});
        ASSERT_TRUE(walker->SetDestination({8.0f, 0.0f, 8.0f}));
        ASSERT_TRUE(subject->SetDestination({6.0f, 0.0f, 6.0f}));
        GameObject* post = scene->CreateObject("post");
        post->transform.SetPosition({-6.0f, 0.0f, 6.0f});
        obstacle = post->AddComponent<NavMeshObstacle>();
        RunFrames(10);
    }

    NavigationWorld& navigation() { return scene->service<NavigationWorld>(); }

    NavMeshAgent* AddAgent(const glm::vec3& position) {
        GameObject* object = scene->CreateObject("agent");
        object->transform.SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }

    // Destroys the agent's object now, as the end of a frame does.
    void Destroy(NavMeshAgent& agent) {
        scene->Destroy(agent.gameObject);
        scene->EndFrame();
    }
    void ForgetTheSurface() { navigation().Forget(*surface); }

    // Begins the next frame's step as the agents' LateUpdate does, with the rest of the frame to come.
    void BeginStep() {
        Time::Advance(kStep);
        navigation().BeginStepOncePerFrame();
    }

    NavMeshAgent* walker = nullptr;
    NavMeshAgent* subject = nullptr;
    NavMeshObstacle* obstacle = nullptr;
};

struct JoinCase {
    const char* name;
    std::function<void(NavigationStepInFlight&, NavMeshAgent& subject)> call;

    friend void PrintTo(const JoinCase& join, std::ostream* out) { *out << join.name; }
};

class NavigationStepJoin : public NavigationStepInFlight, public ::testing::WithParamInterface<JoinCase> {};

// The call waits for the step and writes the walker back before it does anything, and the frame's own
// end of the step then has nothing left to do: the walker is not moved twice.
TEST_P(NavigationStepJoin, EndsTheStepInFlightFirst) {
    BeginStep();
    ASSERT_TRUE(navigation().stepInFlight());
    const glm::vec3 before = walker->transform().position();
    GetParam().call(*this, *subject);
    EXPECT_FALSE(navigation().stepInFlight());
    const glm::vec3 written = walker->transform().position();
    EXPECT_GT(glm::distance(before, written), 0.01f) << "the walker's step is written back";
    navigation().FinishStepOncePerFrame();
    EXPECT_EQ(walker->transform().position(), written);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, NavigationStepJoin,
    ::testing::
        Values(JoinCase{"SetDestination",
                        [](auto&, NavMeshAgent& a) {
                            a.SetDestination({-6.0f, 0.0f, 6.0f});
                        }},
               JoinCase{"Warp",
                        [](auto&, NavMeshAgent& a) {
                            a.Warp({0.0f, 0.0f, 6.0f});
                        }},
               JoinCase{"Velocity", [](auto&, NavMeshAgent& a) { a.velocity(); }},
               JoinCase{"NextPosition", [](auto&, NavMeshAgent& a) { a.nextPosition(); }},
               JoinCase{"PathPending", [](auto&, NavMeshAgent& a) { a.pathPending(); }},
               JoinCase{"HasPath", [](auto&, NavMeshAgent& a) { a.hasPath(); }},
               JoinCase{"PathStatus", [](auto&, NavMeshAgent& a) { a.pathStatus(); }},
               JoinCase{"Path", [](auto&, NavMeshAgent& a) { a.path(); }},
               JoinCase{"RemainingDistance", [](auto&, NavMeshAgent& a) { a.remainingDistance(); }},
               JoinCase{"Disable", [](auto&, NavMeshAgent& a) { a.SetEnabled(false); }},
               JoinCase{"Hide", [](auto&, NavMeshAgent& a) { a.gameObject->SetActive(false); }},
               JoinCase{"Destroy", [](auto& test, NavMeshAgent& a) { test.Destroy(a); }},
               JoinCase{
                   "AddAgent",
                   [](auto& test, auto&) {
                       test.AddAgent({0.0f, 0.0f, 0.0f});
                   }},
               JoinCase{"AddObstacle",
                        [](auto&, NavMeshAgent& a) { a.gameObject->AddComponent<NavMeshObstacle>(); }},
               JoinCase{"RemoveObstacle", [](auto& test, auto&) { test.obstacle->SetEnabled(false); }},
               JoinCase{"MeshQuery", [](auto&, auto&) { NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, 1.0f); }},
               JoinCase{"StepBetweenFrames", [](auto& test, auto&) { test.navigation().Step(0.0f); }},
               JoinCase{"Forget", [](auto& test, auto&) { test.ForgetTheSurface(); }},
               JoinCase{"SetCrowdThreads", [](auto& test, auto&) { test.navigation().SetCrowdThreads(2); }},
               JoinCase{"SetStepThreaded",
                        [](auto& test, auto&) { test.navigation().SetStepThreaded(false); }}),
    [](const auto& info) { return info.param.name; });

// Hides one of its agents, or shows it and sends it on to its destination, every fourth frame from the
// camera's slot, after the crowd's step has begun, as game code may; it notes whether a step was in
// flight when it did.
class AgentToggler : public Component {
  public:
    struct Toggled {
        NavMeshAgent* agent;
        glm::vec3 destination;
    };
    std::vector<Toggled> agents;
    bool sawStepInFlight = false;

    int ExecutionOrder() const override { return ExecutionOrders::kCamera; }
    // Counts its own frames: those the mesh took to build differ from run to run.
    void LateUpdate() override {
        const size_t frame = ++frames_;
        if (frame % 4 != 0)
            return;
        sawStepInFlight = sawStepInFlight || gameObject->scene().service<NavigationWorld>().stepInFlight();
        const Toggled& toggled = agents[frame / 4 % agents.size()];
        GameObject* object = toggled.agent->gameObject;
        object->SetActive(!object->activeSelf());
        if (object->activeSelf())
            toggled.agent->SetDestination(toggled.destination);
    }

  private:
    size_t frames_ = 0;
};

constexpr int kWalkers = 40;
constexpr int kToggled = 10;
constexpr int kWalkFrames = 240;

// Two groups of walkers crossing through the gap of a wall, the first of them hidden and shown again
// while steps are in flight.
class NavigationStepThreading : public NavigationFixture {
  protected:
    struct Walk {
        std::vector<glm::vec3> positions;  // every walker's, after each frame
        bool sawStepInFlight = false;
    };

    Walk WalkThrough(bool threaded) {
        Time::Reset();
        BuildWorld([](Scene& s, GameObject& w) {
            AddBox(s, &w, "wall", {-3.0f, 1.5f, 0.0f}, {14.0f, 3.0f, 0.5f});
        });
        EXPECT_TRUE(Rebuild());
        scene->service<NavigationWorld>().SetStepThreaded(threaded);
        std::vector<NavMeshAgent*> walkers;
        auto* toggler = scene->CreateObject("toggler")->AddComponent<AgentToggler>();
        for (int i = 0; i < kWalkers; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const glm::vec3 start{-6.0f + static_cast<float>(i / 2 % 10) * 1.2f, 0.0f,
                                  side * (2.0f + static_cast<float>(i / 20) * 1.2f)};
            GameObject* object = scene->CreateObject("walker");
            object->transform.SetPosition(start);
            walkers.push_back(object->AddComponent<NavMeshAgent>());
            const glm::vec3 destination{start.x, 0.0f, -start.z};
            EXPECT_TRUE(walkers.back()->SetDestination(destination));
            if (i < kToggled)
                toggler->agents.push_back({walkers.back(), destination});
        }
        Walk walk;
        for (int frame = 0; frame < kWalkFrames; ++frame) {
            RunFrames(1);
            for (const NavMeshAgent* walker : walkers)
                walk.positions.push_back(walker->transform().position());
        }
        walk.sawStepInFlight = toggler->sawStepInFlight;
        return walk;
    }
};

TEST_F(NavigationStepThreading, AgentsHiddenAndShownDuringStepsMoveTheSameOnTheThreadAsInline) {
    const Walk inline_ = WalkThrough(false);
    const Walk threaded = WalkThrough(true);
    ASSERT_TRUE(threaded.sawStepInFlight);
    ASSERT_TRUE(inline_.sawStepInFlight);
    EXPECT_EQ(threaded.positions, inline_.positions);
    // Every walker, the hidden and shown ones too, is well on its way by the end.
    for (int i = 0; i < kWalkers; ++i) {
        const glm::vec3 start = threaded.positions[i];
        const glm::vec3 end = threaded.positions[(kWalkFrames - 1) * kWalkers + i];
        EXPECT_GT(glm::distance(start, end), 1.0f) << "walker " << i;
    }
}

}  // namespace
