/*
 * Turns the character's contact with a drop area into pay-in streams of the LootDropController.
 * Entering works out what each requirement still needs and registers a stream for it; leaving
 * deletes the streams by key. Each stream carries two callbacks: OnDropStart counts the loot as on
 * its way and takes it out of the bag, OnDropEnd hands it to the area and saves the bag's amount.
 * The callbacks share ownership of their DropData, so it outlives the clearing of dropDatas on
 * exit.
 */
#include "loot/PlayerLootDropperToDropArea.h"

#include "loot/LootContainer.h"
#include "loot/LootDropArea.h"
#include "loot/LootDropController.h"
#include "platform/physics/Collider.h"

void PlayerLootDropperToDropArea::OnTriggerEnter(Collider& other) {
    if (!other.gameObject->CompareTag(LootDropArea::kTag))
        return;
    if (auto* area = other.gameObject->GetComponentInParent<LootDropArea>())
        OnZoneEnter(*area);
}

void PlayerLootDropperToDropArea::OnTriggerExit(Collider& other) {
    if (other.gameObject->CompareTag(LootDropArea::kTag))
        OnZoneExit();
}

void PlayerLootDropperToDropArea::OnZoneEnter(LootDropArea& lootDropArea) {
    isEntered = true;
    currentLootDropArea = &lootDropArea;
    CheckForRegisterDrop();
    lootDropArea.OnEnter();
}

void PlayerLootDropperToDropArea::OnZoneExit() {
    // A second exit, or one without an entry, does nothing.
    if (!isEntered)
        return;
    isEntered = false;
    // Has to run before the list is cleared, because the keys to delete are read from it.
    UnregisterDrop();
    dropDatas.clear();
    if (currentLootDropArea)
        currentLootDropArea->OnExit();
}

// The remaining need counts what is already flying, so that re-entering never asks for it twice.
void PlayerLootDropperToDropArea::CheckForRegisterDrop() {
    dropDatas.clear();
    LootDropArea* area = currentLootDropArea.get();
    for (size_t i = 0; i < area->reqLootDatas.size(); ++i) {
        const LootDropArea::ReqLootData& req = area->reqLootDatas[i];
        // With 10 required and 4 already sent, the new stream is asked for 6.
        int32_t remaining = req.reqAmount - req.currAmountForCheck;
        if (req.complete || remaining <= 0)
            continue;
        auto dropData = std::make_shared<DropData>();
        dropData->key = droperKey;
        dropData->lootType = req.lootType;
        dropData->dropAmount = remaining;
        dropData->preferDropAmount = req.preferDropAmount;
        dropData->lootDropArea = area;
        // May be null when the bag has no entry of this kind; OnDropEnd then looks again.
        dropData->lootContainer = lootContainer ? lootContainer->GetContainerLootData(req.lootType) : nullptr;
        // OnDropStart uses this index on the area's list, so the requirements must keep their
        // order while a stream can still call back.
        dropData->reqLootData = i;
        dropDatas.push_back(dropData);
    }
    for (const auto& dropData : dropDatas)
        RegisterDrop(dropData);
}

void PlayerLootDropperToDropArea::RegisterDrop(const std::shared_ptr<DropData>& dropData) {
    if (!LootDropController::instance)
        return;
    LootDropController::instance->RegisterNewDrop(
        dropData->lootType, lootContainer, dropData->lootContainer, dropData->dropAmount,
        dropData->preferDropAmount, dropStartTransform, dropData->lootDropArea->dropEndTransform, droperKey,
        [this, dropData](int32_t amount) { OnDropStart(*dropData, amount); },
        [this, dropData](int32_t amount) { OnDropEnd(*dropData, amount); });
}

void PlayerLootDropperToDropArea::UnregisterDrop() {
    if (!LootDropController::instance)
        return;
    for (const auto& dropData : dropDatas)
        LootDropController::instance->DeleteByKey(dropData->key);
}

void PlayerLootDropperToDropArea::OnDropStart(const DropData& dropData, int32_t amount) {
    LootDropArea* area = dropData.lootDropArea.get();
    if (area) {
        area->reqLootDatas[dropData.reqLootData].currAmountForCheck += amount;
        area->PlayPulseAnim();
    }
    // The bag pays when the flight starts, while the area is credited in OnDropEnd.
    if (lootContainer)
        lootContainer->WithdrawLoot(dropData.lootType, static_cast<uint64_t>(amount), false);
}

void PlayerLootDropperToDropArea::OnDropEnd(DropData& dropData, int32_t amount) {
    if (!dropData.lootContainer && lootContainer)
        dropData.lootContainer = lootContainer->GetContainerLootData(dropData.lootType);
    if (LootDropArea* area = dropData.lootDropArea.get())
        area->AddLoot(dropData.lootType, amount);
    // Saves the amount the bag's entry holds now, not the amount that has just arrived.
    if (lootContainer && dropData.lootContainer)
        lootContainer->SaveLoot(dropData.lootType, dropData.lootContainer->amount);
}
