// Frame cost of the loot economy without a screen: loot lying on the floor (spinning, 45-second timers
// waiting, pick-up triggers in the physics world), loot in flight on the shared arcs (scatter drops,
// pick-up flights and pay-in flights into a drop area, a third each) and the character's pick-up sweep,
// with the physics step of every frame. Arguments: lying objects, flying objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "LootField.h"
#include "loot/Loot.h"
#include "loot/LootDropController.h"
#include "loot/PlayerLootCollector.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "player/PhysicsSimulateController.h"
#include "scene/LootSceneBuilder.h"

namespace {

constexpr float kFieldHalfWidth = 40.0f;
// Lying loot keeps this far from the character, so that the sweep looks but nothing is picked up.
constexpr float kClearRadius = 6.0f;
// Flights that last the whole run, so that the number in the air stays put.
constexpr float kLongFlight = 1.0e6f;

void BuildScene(Scene& scene) {
    GeneralLootDropController& general = LootField::BuildControllers(scene);
    general.playerCollectTimeRange = {kLongFlight, kLongFlight};
    GameObject* floor = scene.CreateObject("floor");
    floor->SetLayer(LayerMask::NameToLayer("Ground"));
    floor->transform.SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({2.0f * kFieldHalfWidth, 1.0f, 2.0f * kFieldHalfWidth});
    GameObject* player = scene.CreateObject("Player");
    LootSceneBuilder::AddPlayerLootCollector(*player);
    player->AddComponent<PhysicsSimulateController>();
}

glm::vec3 SpotAwayFromTheCharacter(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-kFieldHalfWidth, kFieldHalfWidth);
    for (;;) {
        const glm::vec3 spot(coordinate(random), 0.3f, coordinate(random));
        if (std::hypot(spot.x, spot.z) > kClearRadius)
            return spot;
    }
}

// Lays `count` items, the spots drawn afresh from `random`.
std::vector<Loot*> LayLoot(int count, std::mt19937& random) {
    std::vector<Loot*> lying;
    for (int i = 0; i < count; ++i)
        lying.push_back(LootField::Lay(i, SpotAwayFromTheCharacter(random)));
    return lying;
}

// Puts the lying loot back into its pools and lays it again, with fresh timers.
void RelayLoot(std::vector<Loot*>& lying, std::mt19937& random) {
    for (Loot* loot : lying)
        loot->DisableAndEnqueueToPool();
    lying = LayLoot(static_cast<int>(lying.size()), random);
}

void LaunchFlights(int count, std::mt19937& random, Transform& target) {
    for (int i = 0; i < count; ++i) {
        Loot* loot = LootDropController::instance->SpawnLoot(LootField::KindAt(i));
        loot->SetAmount(1);
        const glm::vec3 from = SpotAwayFromTheCharacter(random);
        const glm::vec3 to = SpotAwayFromTheCharacter(random);
        switch (i % 3) {
            case 0:
                loot->DropFromPosition(from, to, {kLongFlight, kLongFlight}, nullptr);
                break;
            case 1:
                loot->SingleSpawn(from, nullptr, false);
                loot->PlayerCollect(&target, {});
                break;
            default:
                loot->SetDropToDropAreaData(kLongFlight, from, to, {});
                loot->StartDropToDropArea();
                break;
        }
    }
}

int CountActive(const std::vector<Loot*>& loot) {
    return static_cast<int>(std::count_if(loot.begin(), loot.end(),
                                          [](const Loot* item) { return item->gameObject->activeSelf(); }));
}

// Lying loot returns to its pool after Loot::kDeactivateSeconds, and a run is many times longer: the
// loot is laid again, outside the timing, before its timers run out.
void BM_LootFrame(benchmark::State& state) {
    constexpr double kFrame = 1.0 / 60.0;
    constexpr int64_t kFramesBetweenLays = static_cast<int64_t>(0.9 * Loot::kDeactivateSeconds / kFrame);
    Time::Reset();
    Scene scene(BuildScene);
    scene.RunFrame();
    scene.EndFrame();
    std::mt19937 random(11);
    std::vector<Loot*> lying = LayLoot(static_cast<int>(state.range(0)), random);
    LaunchFlights(static_cast<int>(state.range(1)), random, scene.Find("Player")->transform);
    int fewestLying = CountActive(lying);
    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesBetweenLays == 0) {
            state.PauseTiming();
            fewestLying = std::min(fewestLying, CountActive(lying));
            RelayLoot(lying, random);
            state.ResumeTiming();
        }
        Time::Advance(kFrame);
        scene.RunFrame();
        scene.EndFrame();
    }
    state.counters["fewest_lying"] = std::min(fewestLying, CountActive(lying));
    state.counters["routines"] = static_cast<double>(scene.routines().runningCount());
}

BENCHMARK(BM_LootFrame)
    ->Args({0, 0})
    ->Args({2000, 0})
    ->Args({0, 200})
    ->Args({2000, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
