// Loot as the game builds it, for the benchmarks: the catalogue with the game's loot prefabs and the
// drop controllers, and lying loot laid one item at a time with its 45-second timer running.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "loot/GeneralLootDropController.h"
#include "loot/Loot.h"
#include "loot/LootController.h"
#include "loot/LootDropController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "scene/ContentLoader.h"
#include "scene/LootSceneBuilder.h"

namespace LootField {

// The catalogue and both drop controllers; returns the general one for its flight curves.
inline GeneralLootDropController& BuildControllers(Scene& scene) {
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
    return *general;
}

// The kinds in turn; quest loot is left out, as its pick-up flight always ends after 2.25 s.
inline LootData::LootType KindAt(int index) {
    std::vector<LootData::LootType> kinds;
    for (const LootKindContent& kind : ContentLoader::Embedded()->game.loot.catalogue) {
        if (!kind.lootSettings.isQuestLoot)
            kinds.push_back(kind.lootType);
    }
    return kinds[static_cast<size_t>(index) % kinds.size()];
}

// The `index`th item lying at `spot`, spinning, with its pick-up trigger and its timer.
inline Loot* Lay(int index, const glm::vec3& spot) {
    Loot* loot = LootDropController::instance->SpawnLoot(KindAt(index));
    loot->SetAmount(1);
    loot->SingleSpawn(spot, nullptr, true);
    loot->EnableDeactivateTimer();
    return loot;
}

}  // namespace LootField
