// Frame cost of the loot economy without a screen: loot lying on the floor (spinning, 45-second timers
// waiting, pick-up triggers in the physics world), loot in flight on the shared arcs (scatter drops,
// pick-up flights and pay-in flights into a drop area, a third each) and the character's pick-up sweep,
// with the physics step of every frame. Arguments: lying objects, flying objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "loot/GeneralLootDropController.h"
#include "loot/Loot.h"
#include "loot/LootController.h"
#include "loot/LootDropController.h"
#include "loot/PlayerLootCollector.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"
#include "player/PhysicsSimulateController.h"
#include "scene/ContentLoader.h"
#include "scene/LootSceneBuilder.h"

namespace {

using LootType = LootData::LootType;

constexpr float kFieldHalfWidth = 40.0f;
// Lying loot keeps this far from the character, so that the sweep looks but nothing is picked up.
constexpr float kClearRadius = 6.0f;
// Flights that last the whole run, so that the number in the air stays put.
constexpr float kLongFlight = 1.0e6f;

void BuildScene(Scene& scene) {
    const ContentPackage& content = *ContentLoader::Embedded();
    auto* catalogue = scene.CreateObject("LootController")->AddComponent<LootController>();
    for (const LootKindContent& kind : content.game.loot.catalogue) {
        LootData& entry = catalogue->lootDatas.emplace_back();
        entry.lootType = kind.lootType;
        entry.loot = LootSceneBuilder::LootPrefab(kind);
    }
    scene.CreateObject("LootDropController")->AddComponent<LootDropController>();
    auto* general =
        scene.CreateObject("GeneralLootDropController")->AddComponent<GeneralLootDropController>();
    general->dropBazierCurve.SetAnchors(content.game.loot.generalLootDropController->dropBazierCurve);
    general->collectBazierCurve.SetAnchors(content.game.loot.generalLootDropController->collectBazierCurve);
    general->playerCollectTimeRange = {kLongFlight, kLongFlight};
    GameObject* floor = scene.CreateObject("floor");
    floor->layer = LayerMask::NameToLayer("Ground");
    floor->transform.SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->size = {2.0f * kFieldHalfWidth, 1.0f, 2.0f * kFieldHalfWidth};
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

// The kinds in turn; quest loot is left out, as its pick-up flight always ends after 2.25 s.
LootType KindAt(int index) {
    std::vector<LootType> kinds;
    for (const LootKindContent& kind : ContentLoader::Embedded()->game.loot.catalogue) {
        if (!kind.lootSettings.isQuestLoot)
            kinds.push_back(kind.lootType);
    }
    return kinds[static_cast<size_t>(index) % kinds.size()];
}

void LayLoot(int count, std::mt19937& random) {
    for (int i = 0; i < count; ++i) {
        Loot* loot = LootDropController::instance->SpawnLoot(KindAt(i));
        loot->SetAmount(1);
        loot->SingleSpawn(SpotAwayFromTheCharacter(random), nullptr, true);
        loot->EnableDeactivateTimer();
    }
}

void LaunchFlights(int count, std::mt19937& random, Transform& target) {
    for (int i = 0; i < count; ++i) {
        Loot* loot = LootDropController::instance->SpawnLoot(KindAt(i));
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

void BM_LootFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene(BuildScene);
    scene.RunFrame();
    scene.EndFrame();
    std::mt19937 random(11);
    LayLoot(static_cast<int>(state.range(0)), random);
    LaunchFlights(static_cast<int>(state.range(1)), random, scene.Find("Player")->transform);
    for (auto _ : state) {
        Time::Advance(1.0 / 60.0);
        scene.RunFrame();
        scene.EndFrame();
    }
    state.counters["routines"] = static_cast<double>(scene.routines().runningCount());
}

BENCHMARK(BM_LootFrame)
    ->Args({0, 0})
    ->Args({2000, 0})
    ->Args({0, 200})
    ->Args({2000, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
