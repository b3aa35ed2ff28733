/*
 * Looks for loot around the character at intervals and starts the flight of what is close enough.
 * The coroutine from Start calls LootCheck, which sweeps for colliders, finds the loot objects
 * they belong to and calls PlayerCollect with a callback. The bag is filled through that callback,
 * AddToBag, which also plays the sound and shows the pop-up.
 */
#include "loot/PlayerLootCollector.h"

#include <glm/geometric.hpp>

#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "ui/FeedbackEffects.h"
#include "ui/GameSounds.h"

namespace {

// "+N" rises from just over the character's head.
constexpr glm::vec3 kPopUpAboveCollectPoint{0.0f, 1.4f, 0.0f};
constexpr glm::vec4 kCoinPopUpColour{1.0f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kLootPopUpColour{1.0f, 0.97f, 0.88f, 1.0f};

bool CanBePickedUp(const Loot& loot) {
    return loot.colliderObj && loot.colliderObj->activeInHierarchy();
}

}  // namespace

void PlayerLootCollector::Awake() {
    RegisterInstance();
}

void PlayerLootCollector::Start() {
    StartCoroutine(CheckRoutine());
}

Routine PlayerLootCollector::CheckRoutine() {
    while (true) {
        // The wait comes first, so the first check runs one interval after Start.
        co_await WaitForSeconds(waiter);
        LootCheck();
    }
}

void PlayerLootCollector::LootCheck() {
    // An empty std::function throws when called, hence the test before the call.
    if (playerIsDead && playerIsDead())
        return;
    const glm::vec3 position = transform().position();
    // The sweep only gathers candidates. Each object's own collectMinRadius decides below,
    // measured to the loot's transform and not to the collider that was hit.
    const auto hits = Physics::SphereCastAll(position, collectRadius, glm::vec3(0.0f, 1.0f, 0.0f),
                                             kSweepHeight, lootLayerMask, QueryTriggerInteraction::Collide);
    for (const RaycastHit& hit : hits) {
        Loot* loot = hit.collider->gameObject->GetComponentInParent<Loot>();
        // A loot object with two colliders in the sweep is taken once: its collider goes off at pick-up.
        if (!loot || !CanBePickedUp(*loot))
            continue;
        if (glm::distance(position, loot->transform().position()) <= loot->lootSettings.collectMinRadius)
            loot->PlayerCollect(CollectTarget(),
                                [this](LootData::LootType kind, int32_t amount) { AddToBag(kind, amount); });
    }
}

glm::vec3 PlayerLootCollector::CollectPoint() const {
    return CollectTarget()->position();
}

Transform* PlayerLootCollector::CollectTarget() const {
    return collectTransform ? collectTransform : &transform();
}

void PlayerLootCollector::AddToBag(LootData::LootType lootType, int32_t amount) {
    // Amounts below zero must stop here, as the cast to uint64_t would turn them into huge ones.
    if (!lootContainer || amount <= 0)
        return;
    lootContainer->AddLoot(lootType, static_cast<uint64_t>(amount));
    const bool coin = lootType == LootData::LootType::Coin_1;
    GameSounds::Play(coin ? GameSounds::Sound::Coin : GameSounds::Sound::Pickup);
    FeedbackEffects::PopUp(static_cast<int32_t>(lootType), CollectPoint() + kPopUpAboveCollectPoint, amount,
                           coin ? kCoinPopUpColour : kLootPopUpColour);
}
