// The busiest moment as a Godot user would stage it (the peer scene that scripts/compare-peer runs
// beside this one), on our engine layer as the game uses it: an 80 x 80 arena with 8 walls and its
// navigation mesh; crowd agents re-planning every 30 frames toward a target that walks a circle; 3,000
// lying loot items as the game builds them (spinning, timers, pick-up triggers), checked for pick-up
// distance every 15 frames; 200 bullets each casting a 0.5 unit ray. The target is what the crowd is
// watched from, as the game's character is. Each run times 600 whole frames at 60 Hz and reports their
// median and 99th percentile. Argument: agents.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <random>
#include <vector>

#include "FramePercentiles.h"
#include "LootField.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSteeringFocus.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "player/PhysicsSimulateController.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 600;
constexpr int kLootCount = 3000;
constexpr int kBulletCount = 200;
constexpr int kWallCount = 8;
constexpr float kSpread = 38.0f;  // agents, loot and bullets start within this of the middle
constexpr int kRepathEvery = 30;
constexpr int kPickUpCheckEvery = 15;
constexpr float kPickUpRangeSquared = 4.0f;
constexpr float kBulletStep = 0.5f;

void AddBox(Scene& scene, GameObject* parent, const glm::vec3& center, const glm::vec3& halfSize,
            const char* layer) {
    GameObject* box = scene.CreateObject("box", parent);
    box->SetLayer(LayerMask::NameToLayer(layer));
    box->transform.SetPosition(center);
    box->AddComponent<BoxCollider>()->SetSize(2.0f * halfSize);
}

void BuildArena(Scene& scene) {
    GameObject* arena = scene.CreateObject("arena");
    arena->AddComponent<NavMeshSurface>();
    AddBox(scene, arena, {0.0f, -0.5f, 0.0f}, {40.0f, 0.5f, 40.0f}, "Ground");
    for (int i = 0; i < kWallCount; ++i)
        AddBox(scene, arena, {-30.0f + 8.0f * i, 1.0f, (i % 2) * 10.0f - 5.0f}, {0.5f, 1.0f, 12.0f},
               "Obstacle");
    LootField::BuildControllers(scene);
    scene.CreateObject("physics")->AddComponent<PhysicsSimulateController>();
}

struct Bullet {
    glm::vec3 position, direction;
};

// The arena, its crowd, loot and bullets, and the script side of each frame.
class PeerWorkload {
  public:
    explicit PeerWorkload(int agentCount) : random_(1) {
        Time::Reset();
        scene_ = std::make_unique<Scene>(BuildArena);
        // Waiting for the worker instead of running frames meanwhile keeps the count of frames run (and
        // of instructions, under callgrind) the same from run to run.
        const auto built = scene_->Find("arena")->GetComponent<NavMeshSurface>()->UpdateNavMesh();
        scene_->service<NavigationWorld>().WaitForBuilds();
        while (!built->isDone())
            RunFrame();
        watcher_ = &scene_->CreateObject("target")->transform;
        watcher_->gameObject->AddComponent<NavMeshSteeringFocus>();
        std::uniform_real_distribution<float> spread(-kSpread, kSpread);
        for (int i = 0; i < agentCount; ++i) {
            GameObject* walker = scene_->CreateObject("walker");
            walker->transform.SetPosition({spread(random_), 0.0f, spread(random_)});
            agents_.push_back(walker->AddComponent<NavMeshAgent>());
        }
        for (int i = 0; i < kLootCount; ++i)
            loot_.push_back(LootField::Lay(i, {spread(random_), 0.2f, spread(random_)}));
        std::uniform_real_distribution<float> heading(-1.0f, 1.0f);
        for (int i = 0; i < kBulletCount; ++i) {
            const glm::vec3 position(spread(random_), 1.0f, spread(random_));
            bullets_.push_back(
                {position, glm::normalize(glm::vec3(heading(random_), 0.0f, heading(random_)))});
        }
    }

    // Runs the timed frames; each gets its microseconds.
    std::vector<double> RunTimedFrames() {
        std::vector<double> costs;
        for (frame_ = 0; frame_ < kFrames; ++frame_) {
            const Clock::time_point began = Clock::now();
            ScriptStep();
            RunFrame();
            costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
        }
        return costs;
    }

    double MeanDistanceToTarget() const {
        double sum = 0.0;
        for (const NavMeshAgent* agent : agents_)
            sum += glm::distance(agent->transform().position(), target_);
        return agents_.empty() ? 0.0 : sum / static_cast<double>(agents_.size());
    }
    int pickedUp() const { return pickedUp_; }

  private:
    void RunFrame() {
        Time::Advance(kFrame);
        scene_->RunFrame();
        scene_->EndFrame();
    }

    void ScriptStep() {
        target_ = {std::cos(frame_ * 0.002f) * 20.0f, 0.0f, std::sin(frame_ * 0.002f) * 20.0f};
        watcher_->SetPosition(target_);
        for (size_t i = 0; i < agents_.size(); ++i) {
            if ((frame_ + static_cast<int>(i)) % kRepathEvery == 0)
                agents_[i]->SetDestination(target_);
        }
        if (frame_ % kPickUpCheckEvery == 0)
            CheckPickUps();
        for (Bullet& bullet : bullets_) {
            const bool hit = Physics::Raycast(bullet.position, bullet.direction, kBulletStep);
            bullet.position += bullet.direction * kBulletStep;
            if (hit || std::abs(bullet.position.x) > kSpread + 1.0f ||
                std::abs(bullet.position.z) > kSpread + 1.0f)
                bullet.direction = -bullet.direction;
        }
    }

    void CheckPickUps() {
        for (const Loot* loot : loot_) {
            const glm::vec3 offset = loot->transform().position() - target_;
            pickedUp_ += glm::dot(offset, offset) < kPickUpRangeSquared ? 1 : 0;
        }
    }

    std::mt19937 random_;
    std::unique_ptr<Scene> scene_;
    Transform* watcher_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
    std::vector<Loot*> loot_;
    std::vector<Bullet> bullets_;
    glm::vec3 target_{0.0f};
    int frame_ = 0;
    int pickedUp_ = 0;
};

void BM_PeerWorkload(benchmark::State& state) {
    std::vector<double> costs;
    double meanDistance = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        PeerWorkload workload(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const std::vector<double> run = workload.RunTimedFrames();
        costs.insert(costs.end(), run.begin(), run.end());
        meanDistance = workload.MeanDistanceToTarget();
        benchmark::DoNotOptimize(workload.pickedUp());
    }
    state.counters["frame_p50_us"] = FramePercentiles::Of(costs, 0.5);
    state.counters["frame_p99_us"] = FramePercentiles::Of(costs, 0.99);
    state.counters["mean_dist"] = meanDistance;
}
BENCHMARK(BM_PeerWorkload)
    ->ArgName("agents")
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
