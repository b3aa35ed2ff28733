// Cost of the physics queries the game makes every frame, in a world of rooms: radar rays, bullet and
// floor sphere casts, pick-up sweeps and overlap spheres, each measured per 1,000 queries; one step of the
// room world; one step of a level as the game plays it; and the sync of a world where nothing moved.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kRoomsPerSide = 2;
constexpr float kRoomSize = 12.0f;
constexpr int kQueries = 1000;

void AddBox(Scene& scene, const glm::vec3& center, const glm::vec3& size, const char* layer) {
    GameObject* object = scene.CreateObject("box");
    object->SetLayer(LayerMask::NameToLayer(layer));
    object->transform.SetPosition(center);
    object->AddComponent<BoxCollider>()->SetSize(size);
}

// A wall along x or z with a door gap of 2 units in its middle.
void AddWallWithDoor(Scene& scene, const glm::vec3& center, bool alongX) {
    const float piece = (kRoomSize - 2.0f) / 2.0f;
    const float offset = 1.0f + piece / 2.0f;
    const glm::vec3 size = alongX ? glm::vec3(piece, 3, 0.3f) : glm::vec3(0.3f, 3, piece);
    const glm::vec3 step = alongX ? glm::vec3(offset, 0, 0) : glm::vec3(0, 0, offset);
    AddBox(scene, center - step, size, "Obstacle");
    AddBox(scene, center + step, size, "Obstacle");
}

void AddRoom(Scene& scene, const glm::vec3& center, std::mt19937& random) {
    const float half = kRoomSize / 2.0f;
    AddBox(scene, center + glm::vec3(0, -0.5f, 0), {kRoomSize, 1, kRoomSize}, "Ground");
    AddWallWithDoor(scene, center + glm::vec3(0, 1.5f, -half), true);
    AddWallWithDoor(scene, center + glm::vec3(0, 1.5f, half), true);
    AddWallWithDoor(scene, center + glm::vec3(-half, 1.5f, 0), false);
    AddWallWithDoor(scene, center + glm::vec3(half, 1.5f, 0), false);
    std::uniform_real_distribution<float> spot(-half + 1.5f, half - 1.5f);
    for (int i = 0; i < 4; ++i)
        AddBox(scene, center + glm::vec3(spot(random), 0.5f, spot(random)), {1, 1, 1}, "Obstacle");
    GameObject* area = scene.CreateObject("area");
    area->SetLayer(LayerMask::NameToLayer("Trigger"));
    area->transform.SetPosition(center + glm::vec3(0, 0.5f, 0));
    auto* zone = area->AddComponent<BoxCollider>();
    zone->SetSize({2, 1, 2});
    zone->SetIsTrigger(true);
    for (int i = 0; i < 4; ++i) {
        GameObject* enemy = scene.CreateObject("enemy");
        enemy->SetLayer(LayerMask::NameToLayer("Enemy"));
        enemy->transform.SetPosition(center + glm::vec3(spot(random), 1, spot(random)));
        enemy->AddComponent<Rigidbody>()->isKinematic = true;
        enemy->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* loot = scene.CreateObject("loot");
        loot->SetLayer(LayerMask::NameToLayer("Loot"));
        loot->transform.SetPosition(center + glm::vec3(spot(random), 0.25f, spot(random)));
        loot->AddComponent<SphereCollider>()->SetRadius(0.25f);
        loot->AddComponent<Rigidbody>();
    }
}

struct RoomWorld {
    RoomWorld()
        : scene([this](Scene& s) {
              for (int x = 0; x < kRoomsPerSide; ++x) {
                  for (int z = 0; z < kRoomsPerSide; ++z)
                      AddRoom(s, glm::vec3(x * kRoomSize, 0, z * kRoomSize), random);
              }
          }) {
        // Five seconds of play, so that the broadphase has settled as it has in a running game.
        for (int i = 0; i < 300; ++i)
            scene.service<PhysicsWorld>().Simulate(1.0f / 60.0f);
    }

    // Points inside the rooms at `height`, with level directions.
    std::vector<std::pair<glm::vec3, glm::vec3>> Probes(float height) {
        std::uniform_real_distribution<float> coordinate(-kRoomSize / 2, kRoomSize * (kRoomsPerSide - 0.5f));
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        std::vector<std::pair<glm::vec3, glm::vec3>> probes;
        for (int i = 0; i < kQueries; ++i) {
            const float heading = angle(random);
            probes.emplace_back(glm::vec3(coordinate(random), height, coordinate(random)),
                                glm::vec3(std::sin(heading), 0, std::cos(heading)));
        }
        return probes;
    }

    std::mt19937 random{12345};
    Scene scene;
};

// The radar's sight rays: 12 units, against obstacles.
void BM_Raycast1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(1.0f);
    const int32_t obstacles = LayerMask::GetMask({"Obstacle"});
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes) {
            RaycastHit hit;
            hits += Physics::Raycast(origin, direction, hit, 12.0f, obstacles) ? 1 : 0;
        }
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}

// Bullets: a sphere of 0.15 over the last 0.5 units of flight, against everything but loot and triggers.
void BM_SphereCastBullets1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(1.0f);
    const int32_t targets = LayerMask::GetMask({"Obstacle", "Enemy", "Player"});
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes) {
            RaycastHit hit;
            hits +=
                Physics::SphereCast(origin - direction * 0.5f, 0.15f, direction, hit, 0.5f, targets) ? 1 : 0;
        }
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}

// Long level sweeps: a sphere of 0.3 over 12 units, against obstacles and enemies.
void BM_SphereCastLong1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(1.0f);
    const int32_t targets = LayerMask::GetMask({"Obstacle", "Enemy"});
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes) {
            RaycastHit hit;
            hits += Physics::SphereCast(origin, 0.3f, direction, hit, 12.0f, targets) ? 1 : 0;
        }
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}

// The room check: a sphere of 0.3 cast 5 units down from 3 units up, against the floors.
void BM_SphereCastFloor1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(3.0f);
    const int32_t floors = LayerMask::GetMask({"Ground"});
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes) {
            RaycastHit hit;
            hits += Physics::SphereCast(origin, 0.3f, {0, -1, 0}, hit, 5.0f, floors) ? 1 : 0;
        }
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}

// The loot pick-up sweep: every loot within 2 units, swept 0.5 up.
void BM_SphereCastAllLoot1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(0.5f);
    const int32_t loot = LayerMask::GetMask({"Loot"});
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes)
            found += Physics::SphereCastAll(origin, 2.0f, {0, 1, 0}, 0.5f, loot).size();
    }
    state.counters["hits each"] =
        static_cast<double>(found) / (static_cast<double>(state.iterations()) * kQueries);
}

// The radar's candidates: enemies within 10 units.
void BM_OverlapSphere1000(benchmark::State& state) {
    RoomWorld world;
    const auto probes = world.Probes(1.0f);
    const int32_t enemies = LayerMask::GetMask({"Enemy"});
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : probes)
            found += Physics::OverlapSphere(origin, 10.0f, enemies).size();
    }
    state.counters["hits each"] =
        static_cast<double>(found) / (static_cast<double>(state.iterations()) * kQueries);
}

// One frame's step of the whole room world: sync, simulate, write back, trigger events.
void BM_SimulateStep(benchmark::State& state) {
    RoomWorld world;
    PhysicsWorld& physics = world.scene.service<PhysicsWorld>();
    for (auto _ : state)
        physics.Simulate(1.0f / 60.0f);
}

// Hears the character's trigger events, as the game's room checker does.
class TriggerListener : public Component {
  public:
    void OnTriggerStay(Collider&) override { ++stays; }
    int stays = 0;
};

// A level as the game plays it: rooms of static floors, walls, crates and trigger areas; the character, a
// dynamic capsule off its object's origin with its rotation frozen, walking across a floor inside a
// trigger area; and enemies, static capsules that code moves every frame around the character.
struct LevelWorld {
    static constexpr int kEnemies = 4;

    LevelWorld()
        : scene([this](Scene& s) {
              for (int x = 0; x < kRoomsPerSide; ++x) {
                  for (int z = 0; z < kRoomsPerSide; ++z)
                      AddRoom(s, glm::vec3(x * kRoomSize, 0, z * kRoomSize), random);
              }
              GameObject* area = s.CreateObject("area");
              area->SetLayer(LayerMask::NameToLayer("Trigger"));
              area->AddComponent<BoxCollider>()->SetSize({kRoomSize, 2, kRoomSize});
              area->GetComponent<BoxCollider>()->SetIsTrigger(true);
              area->transform.SetPosition({0, 1, 0});
              character = Character(s, "Player", {0, 0, 0});
              character->AddComponent<Rigidbody>()->constraints = Rigidbody::Constraints::FreezeRotation;
              listener = character->AddComponent<TriggerListener>();
              for (int i = 0; i < kEnemies; ++i)
                  enemies.push_back(Character(s, "Enemy", {2.0f + i, 0, 2.0f}));
          }) {
        // Five seconds of play, so that the character stands on the floor and the broadphase has settled.
        for (int i = 0; i < 300; ++i)
            Frame();
    }

    static GameObject* Character(Scene& s, const char* layer, const glm::vec3& position) {
        GameObject* object = s.CreateObject(layer);
        object->SetLayer(LayerMask::NameToLayer(layer));
        object->transform.SetPosition(position);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        capsule->SetRadius(0.4f);
        capsule->SetHeight(2.0f);
        return object;
    }

    // The character walks to and fro along x; the enemies circle it.
    void Frame() {
        ++frame;
        const float time = static_cast<float>(frame) / 60.0f;
        character->GetComponent<Rigidbody>()->SetVelocity({3.0f * std::sin(time), 0, 0});
        const glm::vec3 centre = character->transform.position();
        for (size_t i = 0; i < enemies.size(); ++i) {
            const float angle = time + static_cast<float>(i) * 1.5707963f;
            enemies[i]->transform.SetPosition(centre +
                                              glm::vec3(3.0f * std::cos(angle), 0, 3.0f * std::sin(angle)));
        }
        scene.service<PhysicsWorld>().Simulate(1.0f / 60.0f);
    }

    std::mt19937 random{12345};
    GameObject* character = nullptr;
    TriggerListener* listener = nullptr;
    std::vector<GameObject*> enemies;
    int frame = 0;
    Scene scene;
};

void BM_SimulateLevelStep(benchmark::State& state) {
    LevelWorld world;
    const int staysBefore = world.listener->stays;
    for (auto _ : state)
        world.Frame();
    state.counters["stays each"] =
        static_cast<double>(world.listener->stays - staysBefore) / static_cast<double>(state.iterations());
}

// The sync of a frame where nothing moved: a floor and `state.range(0)` static boxes and triggers on a
// grid. The sync reads only colliders that changed, so it should cost the same whatever their number.
void BM_SyncNothingMoved(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene([count](Scene& s) {
        AddBox(s, {0, -0.5f, 0}, {200, 1, 200}, "Ground");
        for (int i = 0; i < count; ++i) {
            const glm::vec3 spot(static_cast<float>(i % 50) * 3.0f - 75.0f, 0.5f,
                                 static_cast<float>(i / 50) * 3.0f - 75.0f);
            AddBox(s, spot, {1, 1, 1}, i % 2 == 0 ? "Obstacle" : "Trigger");
        }
    });
    PhysicsWorld& physics = scene.service<PhysicsWorld>();
    physics.Simulate(1.0f / 60.0f);
    for (auto _ : state)
        physics.SyncTransforms();
}

BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastBullets1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastLong1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastFloor1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastAllLoot1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphere1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulateStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulateLevelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncNothingMoved)->Arg(174)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
