#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/GeneralLootDropController.h"
#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "loot/LootDropController.h"
#include "loot/LootLoader.h"
#include "loot/PlayerLootCollector.h"
#include "platform/math/Random.h"
#include "platform/services/Haptics.h"
#include "platform/store/PreferenceStore.h"
#include "scene/GameContent.h"
#include "scene/LootSceneBuilder.h"
#include "support/StoreSceneFixture.h"

// A scene with the loot controllers, a catalogue made by the game's own template builder (every call of
// a template counted), the saved world loot of the current world "Yard", a bag with key "bag" and, on
// request, a player with its collector at the origin. Pick-up flights take exactly 0.5 s.
class LootSceneFixture : public StoreSceneFixture {
  protected:
    using LootType = LootData::LootType;
    using Extra = std::function<void(Scene&)>;

    static constexpr float kCollectSeconds = 0.5f;
    static constexpr float kCoinCollectRadius = 1.0f;

    void SetUp() override {
        StoreSceneFixture::SetUp();
        Random::InitState(7);
        Haptics::ResetRecord();
    }

    // Coin_1 (collect radius 1), Key_1 (quest loot) and Brick_1 (radius 3).
    static std::vector<LootKindContent> Kinds() {
        return {{LootType::Coin_1,
                 "coin",
                 {ShapeKind::Cylinder, {1.0f, 0.8f, 0.2f}, {0.4f, 0.05f, 0.4f}},
                 {kCoinCollectRadius, false, false}},
                {LootType::Key_1,
                 "key",
                 {ShapeKind::Box, {1.0f, 0.7f, 0.2f}, {0.1f, 0.1f, 0.4f}},
                 {3.0f, false, true}},
                {LootType::Brick_1, "brick", {}, {3.0f, true, false}}};
    }

    void BuildLoot(const Extra& extra = {}) {
        Build([this, extra](Scene& s) {
            auto* catalogue = s.CreateObject("LootController")->AddComponent<LootController>();
            for (const LootKindContent& kind : Kinds()) {
                LootData& entry = catalogue->lootDatas.emplace_back();
                entry.lootType = kind.lootType;
                entry.loot = Counted(LootSceneBuilder::LootPrefab(kind));
            }
            drops = s.CreateObject("LootDropController")->AddComponent<LootDropController>();
            general = s.CreateObject("GeneralLootDropController")->AddComponent<GeneralLootDropController>();
            general->playerCollectTimeRange = {kCollectSeconds, kCollectSeconds};
            loader = s.CreateObject("LootLoader")->AddComponent<LootLoader>();
            auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
            auto* yard = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
            yard->worldName = "Yard";
            worlds->currentWorld = yard;
            bag = s.CreateObject("PlayerLootContainer")->AddComponent<LootContainer>();
            bag->key = "bag";
            if (extra)
                extra(s);
        });
        RunFrames(1);
    }

    // Also a player at the origin with its collector (see LootSceneBuilder::AddPlayerLootCollector).
    void BuildLootWithPlayer(const Extra& extra = {}) {
        BuildLoot([this, extra](Scene& s) {
            player = s.CreateObject("Player");
            LootSceneBuilder::AddPlayerLootCollector(*player);
            collector = player->GetComponent<PlayerLootCollector>();
            if (extra)
                extra(s);
        });
    }

    Prefab Counted(Prefab made) {
        return Prefab([this, made](Scene& s, GameObject* parent) {
            ++prefabCalls;
            return made.Instantiate(s, parent);
        });
    }

    // A loot object of the kind lying at `position`, ready to be picked up.
    Loot* Lay(LootType kind, glm::vec3 position, int32_t amount = 1) {
        Loot* loot = drops->SpawnLoot(kind);
        loot->SetAmount(amount);
        loot->SingleSpawn(position, nullptr, false);
        return loot;
    }

    uint64_t BagAmount(LootType kind) const {
        auto entry = bag->GetContainerLootData(kind);
        return entry ? entry->amount : 0;
    }

    // Frames until `done` holds (checked after each frame), or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (done())
                return frame;
        }
        return -1;
    }

    static bool IsPooled(const Loot& loot) { return !loot.gameObject->activeSelf(); }
    static bool CanBePickedUp(const Loot& loot) { return loot.colliderObj->activeInHierarchy(); }

    int prefabCalls = 0;
    LootDropController* drops = nullptr;
    GeneralLootDropController* general = nullptr;
    LootLoader* loader = nullptr;
    LootContainer* bag = nullptr;
    GameObject* player = nullptr;
    PlayerLootCollector* collector = nullptr;
};
