/*
 * Hands out loot objects through a pool and drives timed streams of them from bags to
 * destinations. RegisterNewDrop adds a stream; each Update advances its timer, launches the
 * objects that are due and drops the stream once its needed amount is sent. The callbacks tell the
 * registrant when an object starts and when it lands. Since they may change the stream list in
 * mid-update, the update works on a copy and keeps checking that a stream is still registered.
 */
#include "loot/LootDropController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/objects/Scene.h"
#include "platform/time/Time.h"

namespace {

// The bag's amount as a stream's 32-bit amount; a bag beyond that range pays at most its largest value.
int32_t AvailableAmount(const LootContainerData& entry) {
    // Limited before the cast: 3,000,000,000 in the bag becomes 2,147,483,647 instead of a
    // negative number.
    return static_cast<int32_t>(std::min<uint64_t>(entry.amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void LootDropController::Awake() {
    RegisterInstance();
}

void LootDropController::Update() {
    UpdateLootAreaDropDatas();
}

Loot* LootDropController::SpawnLoot(LootType lootType) {
    return lootDropObjectsPool.Take(lootType);
}

void LootDropController::EnqueueLoot(Loot* loot) {
    if (!loot)
        return;
    // A spawner's object may have been its parent; pooled objects live under this controller's object.
    lootDropObjectsPool.Return(loot->lootType, *loot, transform());
    loot->RestoreTemplateSettings();
}

Loot* LootDropController::SpawnNewLoot(LootType lootType) {
    const Prefab* prefab =
        LootController::instance ? LootController::instance->GetLootByType(lootType) : nullptr;
    if (!prefab || !*prefab)
        return nullptr;
    GameObject* made = prefab->Instantiate(gameObject->scene(), gameObject);
    Loot* loot = made ? made->GetComponent<Loot>() : nullptr;
    if (!loot)
        return nullptr;
    loot->lootType = lootType;
    loot->KeepTemplateSettings();
    return loot;
}

void LootDropController::RegisterNewDrop(LootType lootType, LootContainer* lootContainer,
                                         std::shared_ptr<LootContainerData> lootContainerData,
                                         int32_t currNeededAmount, int32_t preferDropAmount,
                                         Transform* spawnTransform, Transform* destTransform, std::string key,
                                         AmountCallback onDropStart, AmountCallback onDropEnd) {
    if (!lootContainer || !spawnTransform || !destTransform || currNeededAmount < 1)
        return;
    auto stream = std::make_shared<LootAreaRegisterDropData>();
    stream->lootType = lootType;
    stream->lootContainer = lootContainer;
    stream->lootContainerData = std::move(lootContainerData);
    stream->currNeededAmount = currNeededAmount;
    // An object carrying 0 would never lower the needed amount, so the stream could not finish.
    stream->preferDropAmount = std::max(preferDropAmount, 1);
    stream->spawnTransform = spawnTransform;
    stream->destTransform = destTransform;
    stream->key = std::move(key);
    stream->onDropStart = std::move(onDropStart);
    stream->onDropEnd = std::move(onDropEnd);
    lootAreaDropDatas.push_back(std::move(stream));
}

void LootDropController::DeleteByKey(const std::string& key) {
    std::erase_if(lootAreaDropDatas, [&key](const auto& stream) { return stream->key == key; });
}

void LootDropController::UpdateLootAreaDropDatas() {
    // A snapshot: the callbacks may register or delete streams while the list is worked through.
    const auto streams = lootAreaDropDatas;
    for (const auto& stream : streams) {
        // An earlier stream's callback may have deleted this one, which the snapshot still holds.
        // Erasing by pointer does nothing if the stream is already gone.
        if (IsRegistered(*stream) && SendDueObjects(*stream, Time::deltaTime()))
            std::erase(lootAreaDropDatas, stream);
    }
}

bool LootDropController::IsRegistered(const LootAreaRegisterDropData& stream) const {
    // Compares addresses, not keys, because several streams may share a key.
    return std::any_of(lootAreaDropDatas.begin(), lootAreaDropDatas.end(),
                       [&stream](const auto& registered) { return registered.get() == &stream; });
}

bool LootDropController::SendDueObjects(LootAreaRegisterDropData& stream, float deltaTime) {
    // The lower bound also keeps the loop below finite: with a delay of 0 the timer would never
    // fall under the interval.
    const float interval = std::max(dropToAreaDelay, kShortestDropInterval);
    stream.dropDelayTimer += deltaTime;
    bool intervalPassed = false;
    // A long frame catches up: at an interval of 0.08, a timer of 0.05 plus a frame of 0.2 gives
    // 0.25, which covers three intervals and carries about 0.01 over.
    while (stream.dropDelayTimer >= interval) {
        stream.dropDelayTimer -= interval;
        intervalPassed = true;
        // The interval is used up even with nothing to send, so waiting on an empty bag does not
        // build up a burst for when it refills.
        if (!stream.lootContainerData || stream.lootContainerData->amount == 0)
            continue;
        // With a preferred amount of 10, 25 in the bag and 4 still needed, the object carries 4.
        const int32_t amount = std::min(
            {stream.preferDropAmount, AvailableAmount(*stream.lootContainerData), stream.currNeededAmount});
        // A failed launch leaves the needed amount as it was, so the next interval tries again.
        if (!LaunchObject(stream, amount))
            continue;
        // Only the stream's own count drops here; the bag's entry is not touched. A registrant
        // that withdraws in onDropStart is seen at once, as the entry is read afresh for the next
        // object.
        stream.currNeededAmount -= amount;
        if (stream.onDropStart)
            stream.onDropStart(amount);
        if (stream.currNeededAmount <= 0)
            return true;
        if (!IsRegistered(stream))
            return false;  // its key was deleted by the callback
    }
    // Looks for a missing entry at most once per call and only after an interval has passed. A
    // kind newly added to the bag is therefore picked up here and first sent at the next interval.
    if (intervalPassed && !stream.lootContainerData)
        stream.lootContainerData = stream.lootContainer->GetContainerLootData(stream.lootType);
    return false;
}

bool LootDropController::LaunchObject(const LootAreaRegisterDropData& stream, int32_t amount) {
    Loot* loot = SpawnLoot(stream.lootType);
    if (!loot)
        return false;
    loot->SetAmount(amount);
    loot->SetDropToDropAreaData(dropToAreaTime, stream.spawnTransform->position(),
                                stream.destTransform->position(), stream.onDropEnd);
    loot->StartDropToDropArea();
    return true;
}
