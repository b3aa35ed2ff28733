// Time to build the whole default game scene from its content: the controllers, the interface and the
// bag bars, the loot templates and spawners, every world with its rooms, and the player. The content is
// loaded once beforehand (LoadAndBuild also reads and checks the embedded files each time). Counters:
// objects and components in the built scene. Teardown is not timed. FirstFrame times the frame after the
// build, in which the world is chosen and set up (rooms, drop lists, saved loot, the navigation request).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "scene/ContentLoader.h"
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

void LoadAndBuildDefaultScene(benchmark::State& state) {
    TimeBuilds(state, [](Scene& scene) {
        const ContentLoadResult loaded = ContentLoader::Load(ContentSource::Embedded());
        GameSceneBuilder::BuildWith(scene, *loaded.content);
    });
}
BENCHMARK(LoadAndBuildDefaultScene)->Unit(benchmark::kMillisecond);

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
