// Navigation costs on a world of ten 16 x 16 rooms (two rows of five, joined by doorways, with crates):
// one frame of a crowd of 300 agents (30 a room) wandering between random points, per avoidance quality; one
// surface rebuild (the main thread's snapshot, the worker's build, with and without its tiles built ahead);
// and the main thread's frames while a rebuild runs on the worker, beside the frame that swaps the new mesh
// in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <initializer_list>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometryCollector.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshTileCache.h"
#include "platform/navigation/NavMeshTileSet.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"

namespace {

using Clock = std::chrono::steady_clock;
using Avoidance = NavMeshAgent::ObstacleAvoidanceType;

constexpr int kRows = 2;
constexpr int kColumns = 5;
constexpr float kRoomSize = 16.0f;
constexpr float kWallHeight = 3.0f;
constexpr float kWallThickness = 0.4f;
constexpr float kDoorWidth = 3.0f;
constexpr int kAgentCount = 300;
constexpr double kFrame = 1.0 / 60.0;

void AddBox(Scene& scene, GameObject* parent, const glm::vec3& center, const glm::vec3& size) {
    GameObject* box = scene.CreateObject("box", parent);
    box->transform.SetPosition(center);
    box->AddComponent<BoxCollider>()->SetSize(size);
}

// A wall along x (alongX) or z through `center`, `length` long, with a centred doorway when `door`.
void AddWall(Scene& scene, GameObject* world, const glm::vec3& center, float length, bool alongX, bool door) {
    const auto piece = [&](float offset, float pieceLength) {
        const glm::vec3 shift = alongX ? glm::vec3(offset, 0, 0) : glm::vec3(0, 0, offset);
        const glm::vec3 size = alongX ? glm::vec3(pieceLength, kWallHeight, kWallThickness)
                                      : glm::vec3(kWallThickness, kWallHeight, pieceLength);
        AddBox(scene, world, center + shift, size);
    };
    if (!door) {
        piece(0.0f, length);
        return;
    }
    const float side = (length - kDoorWidth) * 0.5f;
    piece(-(kDoorWidth + side) * 0.5f, side);
    piece((kDoorWidth + side) * 0.5f, side);
}

void BuildRooms(Scene& scene, GameObject* world, std::mt19937& random) {
    std::uniform_real_distribution<float> inRoom(-kRoomSize * 0.3f, kRoomSize * 0.3f);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec3 middle(column * kRoomSize, 0.0f, row * kRoomSize);
            AddBox(scene, world, middle + glm::vec3(0, -0.5f, 0), {kRoomSize, 1.0f, kRoomSize});
            const float half = kRoomSize * 0.5f;
            const glm::vec3 wallUp(0, kWallHeight * 0.5f, 0);
            AddWall(scene, world, middle + wallUp + glm::vec3(half, 0, 0), kRoomSize, false,
                    column + 1 < kColumns);
            AddWall(scene, world, middle + wallUp + glm::vec3(0, 0, half), kRoomSize, true, row + 1 < kRows);
            if (column == 0)
                AddWall(scene, world, middle + wallUp - glm::vec3(half, 0, 0), kRoomSize, false, false);
            if (row == 0)
                AddWall(scene, world, middle + wallUp - glm::vec3(0, 0, half), kRoomSize, true, false);
            for (int crate = 0; crate < 4; ++crate)
                AddBox(scene, world, middle + glm::vec3(inRoom(random), 0.75f, inRoom(random)),
                       {1.5f, 1.5f, 1.5f});
        }
    }
}

glm::vec3 RoomMiddle(int room) {
    return {static_cast<float>(room % kColumns) * kRoomSize, 0.0f,
            static_cast<float>(room / kColumns) * kRoomSize};
}

// A random mesh point in `room`, as an enemy picks where to wander next.
glm::vec3 RandomPointIn(int room, std::mt19937& random) {
    std::uniform_real_distribution<float> offset(-kRoomSize * 0.45f, kRoomSize * 0.45f);
    for (;;) {
        const glm::vec3 candidate = RoomMiddle(room) + glm::vec3(offset(random), 0.0f, offset(random));
        if (const auto hit = NavMesh::SamplePosition(candidate, 2.0f))
            return hit->position;
    }
}

// The ten rooms, their navigation mesh, and (with agents) a crowd spread over the rooms, each agent
// walking to random points in its own room.
class RoomsWorld {
  public:
    explicit RoomsWorld(int agentCount, Avoidance avoidance = Avoidance::HighQualityObstacleAvoidance)
        : random_(7) {
        Time::Reset();
        scene_ = std::make_unique<Scene>([this](Scene& s) {
            GameObject* world = s.CreateObject("world");
            surface_ = world->AddComponent<NavMeshSurface>();
            BuildRooms(s, world, random_);
        });
        RunUntilDone(*surface_->UpdateNavMesh());
        for (int i = 0; i < agentCount; ++i) {
            GameObject* walker = scene_->CreateObject("walker");
            walker->transform.SetPosition(RandomPointIn(RoomOf(i), random_));
            auto* agent = walker->AddComponent<NavMeshAgent>();
            agent->obstacleAvoidanceType = avoidance;
            agent->SetDestination(RandomPointIn(RoomOf(i), random_));
            agents_.push_back(agent);
        }
        for (int i = 0; i < 120; ++i)  // walking and spread out
            RunFrame();
    }

    void RunFrame() {
        Time::Advance(kFrame);
        scene_->RunFrame();
        scene_->EndFrame();
        RetargetArrived();
    }

    void RunUntilDone(const AsyncOperation& operation) {
        while (!operation.isDone())
            RunFrame();
    }

    NavMeshSurface& surface() { return *surface_; }
    // Shifts the first crate along x and z, as a room opening changes the geometry of one place.
    void MoveOneCrate(float by = 0.5f) {
        for (const auto& child : surface_->gameObject->children()) {
            if (child->GetComponent<BoxCollider>()->size() == glm::vec3(1.5f)) {
                child->transform.Translate({by, 0.0f, by});
                return;
            }
        }
    }
    NavigationWorld& navigation() { return scene_->service<NavigationWorld>(); }
    NavMeshGeometry Snapshot() const {
        return NavMeshGeometryCollector::Collect(*surface_->gameObject, surface_->layerMask);
    }

  private:
    static int RoomOf(size_t agent) { return static_cast<int>(agent % (kRows * kColumns)); }

    void RetargetArrived() {
        for (size_t i = 0; i < agents_.size(); ++i) {
            NavMeshAgent& agent = *agents_[i];
            if (glm::distance(agent.transform().position(), agent.destination()) < 0.5f)
                agent.SetDestination(RandomPointIn(RoomOf(i), random_));
        }
    }

    std::mt19937 random_;
    std::unique_ptr<Scene> scene_;
    NavMeshSurface* surface_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
};

void CrowdFrame(benchmark::State& state) {
    RoomsWorld world(kAgentCount, static_cast<Avoidance>(state.range(0)));
    for (auto _ : state)
        world.RunFrame();
    state.counters["agents"] = kAgentCount;
}
BENCHMARK(CrowdFrame)
    ->ArgName("avoidance")
    ->Arg(static_cast<int>(Avoidance::NoObstacleAvoidance))
    ->Arg(static_cast<int>(Avoidance::LowQualityObstacleAvoidance))
    ->Arg(static_cast<int>(Avoidance::MedQualityObstacleAvoidance))
    ->Arg(static_cast<int>(Avoidance::HighQualityObstacleAvoidance))
    ->Unit(benchmark::kMicrosecond);

// The crowd's cost per agent as the crowd grows in the same ten rooms (3, 30 and 100 agents a room),
// with the avoidance agents have by default, in wall time.
void CrowdScaling(benchmark::State& state) {
    const auto agents = static_cast<int>(state.range(0));
    RoomsWorld world(agents);
    for (auto _ : state)
        world.RunFrame();
    state.counters["us_per_agent"] = benchmark::Counter(
        agents * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CrowdScaling)
    ->ArgName("agents")
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();  // the crowd's helper threads work beside the timed one

// A thousand agents' frame by the number of threads the crowd's update shares its work out to.
void CrowdThreads(benchmark::State& state) {
    RoomsWorld world(1000);
    world.navigation().SetCrowdThreads(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.RunFrame();
}
BENCHMARK(CrowdThreads)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void GeometrySnapshot(benchmark::State& state) {
    RoomsWorld world(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Snapshot());
    state.counters["triangles"] = world.Snapshot().triangleCount();
}
BENCHMARK(GeometrySnapshot)->Unit(benchmark::kMicrosecond);

// The worker's whole build of the ten rooms, every tile from scratch.
void WorkerBuild(benchmark::State& state) {
    RoomsWorld world(0);
    const NavMeshGeometry geometry = world.Snapshot();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NavMeshData::Create(NavMeshBuilder::Build(geometry, world.surface().settings, nullptr)));
    const auto tiles = NavMeshBuilder::Build(geometry, world.surface().settings, nullptr);
    state.counters["polygons"] = tiles ? tiles->PolygonCount() : 0;
    state.counters["tiles"] = tiles ? static_cast<double>(tiles->tiles().size()) : 0;
}
BENCHMARK(WorkerBuild)->Unit(benchmark::kMillisecond);

// Putting built tiles together into a Detour mesh with its query, which a first build needs.
void MeshAssembly(benchmark::State& state) {
    RoomsWorld world(0);
    const auto tiles = NavMeshBuilder::Build(world.Snapshot(), world.surface().settings, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMeshData::Create(tiles));
}
BENCHMARK(MeshAssembly)->Unit(benchmark::kMicrosecond);

// A store of tiles holding those the builds of `geometries` made.
std::unique_ptr<NavMeshTileCache> StoreAfter(const NavMeshBuildSettings& settings,
                                             std::initializer_list<const NavMeshGeometry*> geometries) {
    auto tiles = std::make_unique<NavMeshTileCache>(settings);
    for (const NavMeshGeometry* geometry : geometries)
        NavMeshBuilder::Build(*geometry, settings, tiles.get());
    return tiles;
}

// The worker's rebuild after one crate moved, from a store holding the tiles of the builds `ahead`
// names: 0, the mesh before only (the tiles the crate reaches are built again); 1, also those of the
// geometry after, built ahead (nothing is built again).
void WorkerRebuildOfOneRoom(benchmark::State& state) {
    RoomsWorld world(0);
    const NavMeshBuildSettings& settings = world.surface().settings;
    const NavMeshGeometry first = world.Snapshot();
    world.MoveOneCrate();
    const NavMeshGeometry geometry = world.Snapshot();
    const bool builtAhead = state.range(0) == 1;
    const auto store = [&] {
        return builtAhead ? StoreAfter(settings, {&first, &geometry}) : StoreAfter(settings, {&first});
    };
    for (auto _ : state) {
        state.PauseTiming();
        const auto tiles = store();
        state.ResumeTiming();
        benchmark::DoNotOptimize(NavMeshBuilder::Build(geometry, settings, tiles.get()));
    }
    const auto tiles = StoreAfter(settings, {});
    const auto before = NavMeshBuilder::Build(first, settings, tiles.get());
    const size_t held = tiles->size();
    if (builtAhead)
        NavMeshBuilder::Build(geometry, settings, tiles.get());
    const size_t heldAhead = tiles->size();
    const auto after = NavMeshBuilder::Build(geometry, settings, tiles.get());
    int changed = 0;
    for (const auto& [at, tile] : after->tiles())
        changed += tile != before->Find(at) ? 1 : 0;
    state.counters["tiles_changed"] = changed;
    state.counters["tiles_built_by_rebuild"] = static_cast<double>(tiles->size() - heldAhead);
    state.counters["tiles_built_ahead"] = static_cast<double>(heldAhead - held);
}
BENCHMARK(WorkerRebuildOfOneRoom)->ArgName("built_ahead")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The main thread's share of a rebuild's swap with the 300-agent crowd walking: the new mesh put in use
// and every agent carried onto it (the worker's build is waited for outside the timing).
void SwapIn(benchmark::State& state) {
    RoomsWorld world(kAgentCount);
    for (auto _ : state) {
        world.surface().UpdateNavMesh();
        world.navigation().WaitForBuilds();
        const Clock::time_point began = Clock::now();
        world.navigation().Step(0.0f);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
        world.RunFrame();
    }
}
BENCHMARK(SwapIn)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Runs frames back to back or, paced, at 60 per second as in play; `frame` gets each frame's
// milliseconds and says whether to go on.
template <class OnFrame>
void RunTimedFrames(RoomsWorld& world, bool paced, OnFrame frame) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    for (Clock::time_point due = Clock::now();; due += period) {
        if (paced)
            std::this_thread::sleep_until(due);
        const Clock::time_point began = Clock::now();
        world.RunFrame();
        if (!frame(std::chrono::duration<double, std::milli>(Clock::now() - began).count()))
            return;
    }
}

// Frames of the 300-agent crowd while the worker rebuilds after a crate moved (from the request until the
// new mesh is in use), beside as many frames without a rebuild just after. The frame that swaps the mesh
// in (and puts the crowd on it) is reported on its own. Paced, the worker also has the time that frames
// leave idle.
void FramesDuringRebuild(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    RoomsWorld world(kAgentCount);
    double rebuildMs = 0.0, slowestMs = 0.0, swapMs = 0.0, duringMs = 0.0, withoutMs = 0.0;
    int64_t frames = 0;
    float shift = 0.5f;
    for (auto _ : state) {
        world.MoveOneCrate(shift);
        shift = -shift;
        const Clock::time_point requested = Clock::now();
        const auto operation = world.surface().UpdateNavMesh();
        int64_t framesNow = 0;
        RunTimedFrames(world, paced, [&](double frameMs) {
            if (operation->isDone()) {
                swapMs = std::max(swapMs, frameMs);
                return false;
            }
            slowestMs = std::max(slowestMs, frameMs);
            duringMs += frameMs;
            ++framesNow;
            return true;
        });
        rebuildMs += std::chrono::duration<double, std::milli>(Clock::now() - requested).count();
        int64_t left = framesNow;
        RunTimedFrames(world, paced, [&](double frameMs) {
            withoutMs += frameMs;
            return --left > 0;
        });
        frames += framesNow;
    }
    const auto perIteration = static_cast<double>(state.iterations());
    state.counters["rebuild_ms"] = rebuildMs / perIteration;
    state.counters["frames_per_rebuild"] = static_cast<double>(frames) / perIteration;
    state.counters["frame_ms_during"] = frames ? duringMs / static_cast<double>(frames) : 0.0;
    state.counters["frame_ms_without"] = frames ? withoutMs / static_cast<double>(frames) : 0.0;
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["swap_frame_ms"] = swapMs;
}
BENCHMARK(FramesDuringRebuild)
    ->ArgName("paced")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
