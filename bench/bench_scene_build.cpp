// Time to build the whole default game scene from its content: the controllers, the interface and the
// bag bars, the loot templates and spawners, every world with its rooms, and the player. The content is
// loaded once beforehand (LoadAndBuild also reads and checks the embedded files each time). Counters:
// objects and components in the built scene. Teardown is not timed. LoadDefaultContent times the reading
// and checking alone, in wall time, since the worlds are read on workers. FirstFrame times the frame after
// the build, in which the world is chosen and set up (rooms, drop lists, saved loot, the navigation request).
// BuildSceneOfManyRooms builds a generated world of many rooms and reports how the build grows with
// their number; it must grow linearly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "scene/ContentLoader.h"
#include "scene/ContentPackage.h"
#include "scene/GameSceneBuilder.h"

namespace {

struct Census {
    double objects = 0;
    double components = 0;
};

void Count(const GameObject& object, Census& census) {
    census.objects += 1;
    census.components += static_cast<double>(object.components().size());
    for (const auto& child : object.children())
        Count(*child, census);
}

Census CountScene(const Scene& scene) {
    Census census;
    for (const auto& root : scene.roots())
        Count(*root, census);
    return census;
}

void Report(benchmark::State& state, const Scene& scene) {
    const Census census = CountScene(scene);
    state.counters["objects"] = census.objects;
    state.counters["components"] = census.components;
}

// Builds with `builder` once per iteration, timing the build only.
void TimeBuilds(benchmark::State& state, const Scene::Builder& builder) {
    PreferenceStore::Open(":memory:");
    std::unique_ptr<Scene> scene;
    for (auto _ : state) {
        Time::Reset();
        scene = std::make_unique<Scene>(builder);
        state.PauseTiming();
        Report(state, *scene);
        scene.reset();
        state.ResumeTiming();
    }
    PreferenceStore::Close();
}

void BuildDefaultScene(benchmark::State& state) {
    TimeBuilds(state, GameSceneBuilder::For(ContentLoader::Embedded()));
}
BENCHMARK(BuildDefaultScene)->Unit(benchmark::kMillisecond);

// Reading and checking the embedded content alone: what start-up pays before the save and the scene.
void LoadDefaultContent(benchmark::State& state) {
    for (auto _ : state) {
        const ContentLoadResult loaded = ContentLoader::Load(ContentSource::Embedded());
        benchmark::DoNotOptimize(loaded.content);
    }
}
BENCHMARK(LoadDefaultContent)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadAndBuildDefaultScene(benchmark::State& state) {
    TimeBuilds(state, [](Scene& scene) {
        const ContentLoadResult loaded = ContentLoader::Load(ContentSource::Embedded());
        GameSceneBuilder::BuildWith(scene, *loaded.content);
    });
}
BENCHMARK(LoadAndBuildDefaultScene)->Unit(benchmark::kMillisecond);

// A 10 x 10 room with a wall, a fence, two loot spawners and a drop area asking for the previous room,
// standing at `corner`.
RoomContent GeneratedRoom(glm::vec3 corner, int32_t roomNumber) {
    RoomContent room;
    room.floors.push_back({corner + glm::vec3(5.0f, -0.25f, 5.0f), {10.0f, 0.5f, 10.0f}});
    room.walls.push_back({corner + glm::vec3(5.0f, 0.85f, 0.25f), {10.0f, 1.7f, 0.5f}});
    room.fences.push_back({corner + glm::vec3(0.25f, 0.85f, 5.0f), {0.5f, 1.7f, 10.0f}});
    for (float x : {3.0f, 7.0f}) {
        LootSpawnerContent& spawner = room.lootSpawners.emplace_back();
        spawner.position = corner + glm::vec3(x, 0.0f, 5.0f);
        spawner.amount = 3;
    }
    if (roomNumber > 1) {
        DropAreaContent& area = room.dropAreas.emplace_back();
        area.position = corner + glm::vec3(1.5f, 0.0f, 5.0f);
        area.requirements.push_back({LootData::LootType::Brick_1, 5});
        area.reqRoom = roomNumber - 1;
    }
    return room;
}

// The default content's tables with one world of `rooms` rooms on a square grid.
ContentPackage ManyRooms(int32_t rooms) {
    ContentPackage content = *ContentLoader::Embedded();
    WorldContent world;
    world.worldName = "Many";
    const auto side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(rooms))));
    for (int32_t index = 0; index < rooms; ++index) {
        const glm::vec3 corner(10.0f * static_cast<float>(index % side), 0.0f,
                               10.0f * static_cast<float>(index / side));
        world.rooms.push_back(GeneratedRoom(corner, index + 1));
    }
    world.playerStart = {5.0f, 0.0f, 5.0f};
    world.finish = FinishContent{world.rooms.back().floors.front().position};
    content.worlds = {world};
    return content;
}

void BuildSceneOfManyRooms(benchmark::State& state) {
    const ContentPackage content = ManyRooms(static_cast<int32_t>(state.range(0)));
    TimeBuilds(state, [&content](Scene& scene) { GameSceneBuilder::BuildWith(scene, content); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BuildSceneOfManyRooms)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The build and the first frame, which sets the world up: together what start-up costs.
void StartSceneOfManyRooms(benchmark::State& state) {
    const ContentPackage content = ManyRooms(static_cast<int32_t>(state.range(0)));
    PreferenceStore::Open(":memory:");
    for (auto _ : state) {
        Time::Reset();
        auto scene = std::make_unique<Scene>(
            [&content](Scene& built) { GameSceneBuilder::BuildWith(built, content); });
        Time::Advance(1.0 / 60.0);
        scene->RunFrame();
        scene->EndFrame();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    PreferenceStore::Close();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StartSceneOfManyRooms)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

void FirstFrameOfDefaultScene(benchmark::State& state) {
    PreferenceStore::Open(":memory:");
    const Scene::Builder builder = GameSceneBuilder::For(ContentLoader::Embedded());
    for (auto _ : state) {
        state.PauseTiming();
        Time::Reset();
        auto scene = std::make_unique<Scene>(builder);
        Time::Advance(1.0 / 60.0);
        state.ResumeTiming();
        scene->RunFrame();
        scene->EndFrame();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    PreferenceStore::Close();
}
BENCHMARK(FirstFrameOfDefaultScene)->Unit(benchmark::kMillisecond);
