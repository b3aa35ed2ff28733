// Cost of one frame of the busiest fight: 300 raged enemies chasing the character across a 120 x 120
// room, each setting its destination to the character every frame, with the character circling so that
// every path changes; 200 of the character's bullets in flight among them (topped up as they end); and
// the character's radar scanning them as in play. Each frame is timed on its own; the counters give the
// median and 99th percentile of its wall time and of the main thread's processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FramePercentiles.h"
#include "combat/BulletsController.h"
#include "combat/BulletsPool.h"
#include "combat/DetectRadar.h"
#include "enemies/Enemie.h"
#include "enemies/EnemiesPool.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "player/NavigationController.h"
#include "player/PlayerController.h"
#include "scene/ContentLoader.h"
#include "scene/GameSceneBuilder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 300;
constexpr size_t kBullets = 200;
constexpr float kMuzzleHeight = 1.0f;
constexpr float kFiringTurn = 0.37f;  // radians between two bullets fired one after the other
constexpr double kFrame = 1.0 / 60.0;
constexpr float kRoomSize = 120.0f;
constexpr float kCircleRadius = 20.0f;

const char* kGame = R"({"worlds": ["1"],
  "loot": {"bagKey": "bag", "catalogue": [
    {"lootType": "Coin_1", "icon": "coin", "look": {"shape": "cylinder", "colour": [1, 0.8, 0.2], "scale": [0.4, 0.1, 0.4]},
     "lootSettings": {"collectMinRadius": 1.5}}],
    "dropLootSettings": {"dropDisttanceRange": {"minVal": 1, "maxVal": 2}, "dropTimeRange": {"minVal": 0.5, "maxVal": 1},
                         "maxAngle": 360, "angleRotation": 0}},
  "enemies": {"kinds": [{"enemieType": "Enemie_L1_Orange_Small", "look": {"build": "small", "colour": [1, 0.5, 0.1]},
                         "enemieData": {"healthAmount": 1000000000, "damageValue": 0, "rageRadius": 0, "relaxRadius": 1000,
                                        "relaxDistance": 1000}}]},
  "bullets": [{"bulletType": "Gun_Bullet_1", "speed": 26, "lifeTime": 0.8, "radius": 0.15, "colour": [1, 0.86, 0.3],
               "size": [0.14, 0.14, 0.45], "impactColour": [1, 0.8, 0.35], "shootSound": "pistolShot"}]})";

const char* kWorld = R"({"worldName": "Field", "playerStart": [0, 0, 0], "rooms": [
  {"floors": [{"position": [0, -0.25, 0], "size": [120, 0.5, 120]}]}]})";

void Step(Scene& scene) {
    Time::Advance(kFrame);
    scene.RunFrame();
    scene.EndFrame();
}

std::unique_ptr<Scene> BuildField(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "worlds");
    std::ofstream(folder / "game.json") << kGame;
    std::ofstream(folder / "worlds" / "1.json") << kWorld;
    auto content = ContentLoader::Load(ContentSource::Folder(folder)).content;
    auto scene = std::make_unique<Scene>(GameSceneBuilder::For(content));
    Step(*scene);
    const auto& navigation = *scene->Find("Field")->GetComponent<NavigationController>();
    while (!navigation.asyncOperation || !navigation.asyncOperation->isDone())
        Step(*scene);
    return scene;
}

// The enemies stand in a grid round the middle, landed and raged.
void AddChasers(Scene& scene) {
    const int side = static_cast<int>(std::ceil(std::sqrt(kEnemies)));
    const float spacing = (kRoomSize - 20.0f) / static_cast<float>(side);
    for (int i = 0; i < kEnemies; ++i) {
        Enemie* enemie = EnemiesPool::instance->GetEnemie(EnemieData::EnemieType::Enemie_L1_Orange_Small);
        enemie->gameObject->SetActive(true);
        enemie->transform().SetPosition({(static_cast<float>(i % side) - side / 2.0f) * spacing, 0.0f,
                                         (static_cast<float>(i / side) - side / 2.0f) * spacing});
        enemie->Init();
        enemie->OnEndSpawn();
        enemie->OnBecomeRaged();
    }
}

// Fires from the character, each bullet turned a little further round, until kBullets are in flight.
class Gunfire {
  public:
    void TopUp(const glm::vec3& from) {
        while (BulletsPool::instance->bulletsPoolDatas.inUseCount() < kBullets) {
            heading_ += kFiringTurn;
            const glm::vec3 direction(std::cos(heading_), 0.0f, std::sin(heading_));
            BulletsController::instance->SpawnNewBullet(BulletData::BulletType::Gun_Bullet_1,
                                                        from + glm::vec3(0.0f, kMuzzleHeight, 0.0f),
                                                        direction, 1, false);
        }
    }

  private:
    float heading_ = 0.0f;
};

void BM_EnemiesChasing(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brickhaul-bench-enemies";
    Time::Reset();
    PreferenceStore::Open(":memory:");
    {
        std::unique_ptr<Scene> scene = BuildField(folder);
        AddChasers(*scene);
        Transform& player = PlayerController::instance->transform();
        // A second of fire from where the character's circle starts before the timing, so that the
        // bullets are made and flying and the paths lead there when it starts.
        Gunfire gunfire;
        for (int frame = 0; frame < 60; ++frame) {
            player.SetPosition({kCircleRadius, 0.0f, 0.0f});
            gunfire.TopUp(player.position());
            Step(*scene);
        }
        std::vector<double> costs, processorCosts;
        size_t seen = 0;
        double angle = 0.0;
        for (auto _ : state) {
            const Clock::time_point began = Clock::now();
            const double processorBegan = FramePercentiles::ThreadMicroseconds();
            angle += 0.02;
            player.SetPosition({kCircleRadius * static_cast<float>(std::cos(angle)), 0.0f,
                                kCircleRadius * static_cast<float>(std::sin(angle))});
            gunfire.TopUp(player.position());
            Step(*scene);
            costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
            processorCosts.push_back(FramePercentiles::ThreadMicroseconds() - processorBegan);
            seen = std::max(seen, PlayerController::instance->detectRadar->visibleTargets.size());
        }
        state.counters["frame_p50_us"] = FramePercentiles::Of(costs, 0.5);
        state.counters["frame_p99_us"] = FramePercentiles::Of(costs, 0.99);
        state.counters["frame_cpu_p50_us"] = FramePercentiles::Of(processorCosts, 0.5);
        state.counters["frame_cpu_p99_us"] = FramePercentiles::Of(processorCosts, 0.99);
        state.counters["radar_most_seen"] = static_cast<double>(seen);
        state.counters["bullets"] = static_cast<double>(BulletsPool::instance->bulletsPoolDatas.inUseCount());
    }
    PreferenceStore::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EnemiesChasing)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
