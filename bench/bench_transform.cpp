// Costs of reading world poses and finding components in a world shaped like the game's: ten rooms of
// 100 tiles each four levels down (world, rooms, room, group, tile), beside 40 loot objects that spin
// every frame. Per frame: the loot turns, then every tile's world pose is read, as drawing and physics
// do; a physics step over the same world with the tiles as colliders; and the body lookup every collider
// makes at each physics sync.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kRooms = 10;
constexpr int kTilesPerRoom = 100;
constexpr int kSpinningLoot = 40;
constexpr float kFrame = 1.0f / 60.0f;

class SpinningLootWorld {
  public:
    explicit SpinningLootWorld(bool withColliders) {
        GameObject* world = scene_.CreateObject("world");
        GameObject* rooms = scene_.CreateObject("Rooms", world);
        for (int r = 0; r < kRooms; ++r) {
            GameObject* room = scene_.CreateObject("room", rooms);
            room->transform.SetLocalPosition({static_cast<float>(r) * 12.0f, 0, 0});
            GameObject* group = scene_.CreateObject("StaticObjects", room);
            for (int t = 0; t < kTilesPerRoom; ++t) {
                GameObject* tile = scene_.CreateObject("tile", group);
                tile->transform.SetLocalPosition(
                    {static_cast<float>(t % 10), -0.5f, static_cast<float>(t / 10)});
                if (withColliders)
                    tiles_.push_back(tile->AddComponent<BoxCollider>());
                tileTransforms_.push_back(&tile->transform);
            }
        }
        for (int l = 0; l < kSpinningLoot; ++l) {
            GameObject* loot = scene_.CreateObject("loot");
            loot->transform.SetPosition({static_cast<float>(l) * 3.0f, 0.3f, 5.0f});
            if (withColliders)
                loot->AddComponent<SphereCollider>()->SetIsTrigger(true);
            loot_.push_back(&loot->transform);
        }
        if (withColliders) {
            GameObject* player = scene_.CreateObject("player");
            player->AddComponent<Rigidbody>()->isKinematic = true;
            player->AddComponent<SphereCollider>();
        }
    }

    void Spin() {
        for (Transform* loot : loot_)
            loot->Rotate({0, 90.0f * kFrame, 0});
    }

    float ReadEveryTile() const {
        float sum = 0.0f;
        for (const Transform* tile : tileTransforms_)
            sum += tile->position().x;
        return sum;
    }

    Scene& scene() { return scene_; }
    const std::vector<BoxCollider*>& tiles() const { return tiles_; }

  private:
    Scene scene_;
    std::vector<Transform*> tileTransforms_;
    std::vector<Transform*> loot_;
    std::vector<BoxCollider*> tiles_;
};

void PosesWithSpinningLoot(benchmark::State& state) {
    SpinningLootWorld world(false);
    for (auto _ : state) {
        world.Spin();
        benchmark::DoNotOptimize(world.ReadEveryTile());
    }
    state.counters["poses"] = kRooms * kTilesPerRoom;
}
BENCHMARK(PosesWithSpinningLoot)->Unit(benchmark::kMicrosecond);

void PhysicsStepWithSpinningLoot(benchmark::State& state) {
    SpinningLootWorld world(true);
    PhysicsWorld& physics = world.scene().service<PhysicsWorld>();
    physics.Simulate(kFrame);
    for (auto _ : state) {
        world.Spin();
        physics.Simulate(kFrame);
    }
    state.counters["colliders"] = kRooms * kTilesPerRoom + kSpinningLoot + 1;
}
BENCHMARK(PhysicsStepWithSpinningLoot)->Unit(benchmark::kMicrosecond);

void AttachedBodyLookups(benchmark::State& state) {
    SpinningLootWorld world(true);
    for (auto _ : state) {
        for (const BoxCollider* tile : world.tiles())
            benchmark::DoNotOptimize(tile->attachedRigidbody());
    }
    state.counters["lookups"] = kRooms * kTilesPerRoom;
}
BENCHMARK(AttachedBodyLookups)->Unit(benchmark::kMicrosecond);

}  // namespace
