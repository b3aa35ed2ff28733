// Cost of the fighting: 200 bullets in flight among 300 hittable targets, one frame of their flight
// (move and sweep each); one radar scan of 300 candidates in range, half of them in its view cone and
// some behind walls; and ten-minute autoplay runs of the default game, one per weapon kind, whose counters
// give how many bullets were ever made and the most that flew at once (made never exceeds that peak).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/GameSession.h"
#include "combat/BulletsController.h"
#include "combat/BulletsPool.h"
#include "combat/DetectRadar.h"
#include "combat/SimpleBullet.h"
#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "core/GameController.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/LayerMask.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "scene/HitTargetBuilder.h"

namespace {

constexpr int kTargetColumns = 20;
constexpr int kTargetRows = 15;
constexpr float kSpacing = 2.0f;
constexpr int kBullets = 200;

GameObject* AddTarget(Scene& scene, const glm::vec3& position) {
    GameObject* target = scene.CreateObject("Target");
    target->transform.SetPosition(position);
    target->AddComponent<BoxCollider>()->SetSize({0.8f, 2.0f, 0.8f});
    HitTargetBuilder::Build(scene, *target, HitTargetSettings{});
    return target;
}

void AddWall(Scene& scene, const glm::vec3& position, const glm::vec3& size) {
    GameObject* wall = scene.CreateObject("Wall");
    wall->SetLayer(LayerMask::NameToLayer("Obstacle"));
    wall->transform.SetPosition(position);
    wall->AddComponent<BoxCollider>()->SetSize(size);
}

// A field of 20 x 15 targets 2 units apart; bullets fly along the lanes between the columns, their
// sweeps passing 0.5 units from the targets on either side.
struct TargetField {
    TargetField()
        : scene([](Scene& s) {
              for (int column = 0; column < kTargetColumns; ++column) {
                  for (int row = 0; row < kTargetRows; ++row)
                      AddTarget(s, {column * kSpacing, 1.0f, row * kSpacing});
              }
              auto* controller = s.CreateObject("BulletsController")->AddComponent<BulletsController>();
              BulletData& data = controller->bulletDatas.emplace_back();
              data.speed = 20.0f;
              data.lifeTime = 1000.0f;
              data.bullet = Prefab([](Scene& made, GameObject* parent) {
                  GameObject* root = made.CreateObject("Bullet", parent);
                  root->SetActive(false);
                  auto* bullet = root->AddComponent<SimpleBullet>();
                  bullet->castLayers = LayerMask::GetMask({"Enemy", "Obstacle"});
                  auto* sphere = root->AddComponent<SphereCollider>();
                  sphere->SetRadius(0.15f);
                  sphere->SetEnabled(false);
                  bullet->checkSphereCollider = sphere;
                  return root;
              });
              s.CreateObject("BulletsPool")->AddComponent<BulletsPool>();
          }) {
        PreferenceStore::Open(":memory:");
        Time::Reset();
        Time::Advance(1.0 / 60.0);
        scene.RunFrame();
        scene.EndFrame();
        for (int i = 0; i < kBullets; ++i) {
            BulletsController::instance->SpawnNewBullet(BulletData::BulletType::Gun_Bullet_1, {}, {0, 0, 1},
                                                        1, false);
        }
        bullets = BulletsPool::instance->gameObject->GetComponentsInChildren<SimpleBullet>();
        Physics::SyncTransforms();
        Restart();
    }

    // Puts every bullet back at the start of its lane, spread along it.
    void Restart() {
        for (size_t i = 0; i < bullets.size(); ++i) {
            const float lane = static_cast<float>(i % (kTargetColumns - 1)) * kSpacing + kSpacing * 0.5f;
            const float along = static_cast<float>(i / (kTargetColumns - 1)) * 0.7f - 2.0f;
            bullets[i]->transform().SetPosition({lane, 1.0f, along});
        }
    }

    Scene scene;
    std::vector<SimpleBullet*> bullets;
};

void BM_BulletsInFlight(benchmark::State& state) {
    TargetField field;
    int frames = 0;
    for (auto _ : state) {
        for (SimpleBullet* bullet : field.bullets)
            bullet->Update();
        if (++frames == 60) {  // one second of flight: the lanes are 30 units long
            state.PauseTiming();
            field.Restart();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bullets"] = static_cast<double>(field.bullets.size());
    state.counters["flying"] =
        static_cast<double>(std::count_if(field.bullets.begin(), field.bullets.end(),
                                          [](const SimpleBullet* b) { return b->gameObject->activeSelf(); }));
}
BENCHMARK(BM_BulletsInFlight)->Unit(benchmark::kMicrosecond);

// A radar at the origin facing +z, 11 units of reach and a 110 degree cone; 300 targets scattered in
// its reach and a few walls among them.
struct RadarField {
    RadarField()
        : scene([this](Scene& s) {
              std::mt19937 random(5);
              std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
              std::uniform_real_distribution<float> distance(1.0f, 10.5f);
              for (int i = 0; i < 300; ++i) {
                  const float a = angle(random);
                  const float d = distance(random);
                  AddTarget(s, {std::sin(a) * d, 0.0f, std::cos(a) * d});
              }
              for (int i = 0; i < 6; ++i)
                  AddWall(s, {-7.5f + 3.0f * i, 1.0f, 5.0f + (i % 2) * 2.0f}, {1.5f, 2.0f, 0.3f});
              radar = s.CreateObject("Radar")->AddComponent<DetectRadar>();
              radar->transform().SetPosition({0.0f, 0.5f, 0.0f});
              radar->viewRadius = 11.0f;
              radar->viewAngle = 110.0f;
              radar->targetMask = LayerMask::GetMask({"Enemy"});
              radar->obstacleMask = LayerMask::GetMask({"Obstacle"});
              radar->viewMeshFilter = radar->gameObject->AddComponent<MeshRenderer>();
          }) {
        PreferenceStore::Open(":memory:");
        Time::Reset();
        Time::Advance(1.0 / 60.0);
        scene.RunFrame();
        scene.EndFrame();
        Physics::SyncTransforms();
    }

    DetectRadar* radar = nullptr;
    Scene scene;
};

void BM_RadarScan(benchmark::State& state) {
    RadarField field;
    for (auto _ : state) {
        field.radar->FindVisibleTargets();
        benchmark::DoNotOptimize(field.radar->visibleTargets.data());
    }
    state.counters["candidates"] = static_cast<double>(
        Physics::OverlapSphere({0.0f, 0.5f, 0.0f}, 11.0f, LayerMask::GetMask({"Enemy"})).size());
    state.counters["visible"] = static_cast<double>(field.radar->visibleTargets.size());
}
BENCHMARK(BM_RadarScan)->Unit(benchmark::kMicrosecond);

// One frame of the radar turning a degree a frame among the targets: the scan's share plus, when the
// argument is 1, the view mesh that a drawn frame collects; headless frames (0) build no mesh.
void BM_RadarFrame(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    RadarField field;
    RenderList frame;
    float heading = 0.0f;
    for (auto _ : state) {
        heading += 1.0f;
        field.radar->transform().SetRotation(MathUtil::Euler({0.0f, heading, 0.0f}));
        Time::Advance(1.0 / 60.0);
        field.scene.RunFrame();
        if (drawn)
            field.radar->viewMeshFilter->CollectInto(frame);
        field.scene.EndFrame();
    }
    state.counters["fan_vertices"] = static_cast<double>(field.radar->viewMesh->vertices.size());
}
BENCHMARK(BM_RadarFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pool's figures over ten minutes of the default game from a fresh save, world changes included,
// with the weapon kind of the argument in hand at level 3.
void BM_TenMinuteRunPool(benchmark::State& state) {
    const auto kind = static_cast<WeaponType>(state.range(0));
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "bench_combat_pool.db";
    for (auto _ : state) {
        std::filesystem::remove(save);
        PreferenceStore::Open(save.string());
        PreferenceStore::SetInt(GameController::kVersionKey, 1);
        PreferenceStore::SetInt(WeaponsController::LevelKey(kind), 3);
        PreferenceStore::SetInt(WeaponSelector::kWeaponIdKey, static_cast<int32_t>(kind));
        PreferenceStore::Close();
        LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        options.savePath = save.string();
        GameSession session(options);
        int made = 0;
        size_t peak = 0;
        for (int frame = 0; frame < 60 * 600; ++frame) {
            session.BeginFrame(1.0 / 60.0);
            session.EndFrame();
            if (const BulletsPool* pool = BulletsPool::instance) {
                made = std::max(made, pool->madeCount());
                peak = std::max(peak, pool->bulletsPoolDatas.peakInUse());
            }
        }
        state.counters["bullets_made"] = made;
        state.counters["bullets_peak"] = static_cast<double>(peak);
    }
    std::filesystem::remove(save);
}
BENCHMARK(BM_TenMinuteRunPool)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
