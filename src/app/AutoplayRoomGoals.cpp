/*
 * Answers, from the live world, what the rooms still want from the bot: which drop areas to pay,
 * how many coins they ask, whether the bag covers them, and which finish or boss is left. Drop
 * areas come from a physics query round a point, while the finish and the boss are looked up from
 * the current world. Nothing is kept between calls, so each answer holds only for the moment it is
 * asked. The amounts build on StillAsked, which subtracts the count that runs ahead of what has
 * landed.
 */
#include "app/AutoplayRoomGoals.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "core/World.h"
#include "core/WorldFinish.h"
#include "core/WorldsController.h"
#include "enemies/BoosRoomSpawner.h"
#include "loot/LineExchanger.h"
#include "loot/LootContainer.h"
#include "loot/LootDropArea.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/Room.h"
#include "world/Rooms.h"

namespace {

std::vector<Collider*> TriggersNear(const glm::vec3& from, float radius) {
    // Collide makes the query report trigger colliders too, on every layer, so the caller has to
    // filter by tag.
    return Physics::OverlapSphere(from, radius, LayerMask::Everything, QueryTriggerInteraction::Collide);
}

uint64_t InBag(const LootContainer& bag, LootData::LootType kind) {
    const auto entry = bag.GetContainerLootData(kind);
    // A kind the bag has no entry for counts as 0.
    return entry ? entry->amount : 0;
}

int32_t StillAsked(const LootDropArea::ReqLootData& requirement) {
    // The floor at 0 matters because callers cast the result to unsigned: 10 required with 12
    // counted gives 0, where -2 would become a huge amount.
    return std::max(0, requirement.reqAmount - requirement.currAmountForCheck);
}

uint64_t CoinsAskedBy(const LootDropArea& area) {
    uint64_t asked = 0;
    for (const auto& requirement : area.reqLootDatas)
        if (requirement.lootType == LootData::LootType::Coin_1)
            asked += static_cast<uint64_t>(StillAsked(requirement));
    return asked;
}

}  // namespace

std::vector<LootDropArea*> AutoplayRoomGoals::DropAreasToPay(const glm::vec3& from, float radius) {
    std::vector<LootDropArea*> found;
    for (Collider* collider : TriggersNear(from, radius)) {
        if (!collider->gameObject->CompareTag(LootDropArea::kTag))
            continue;
        LootDropArea* area = collider->gameObject->GetComponentInParent<LootDropArea>();
        // Several colliders can lead to the same parent area, so the search of `found` keeps it
        // from being listed twice.
        if (area && !area->isComplete && area->gameObject->activeInHierarchy() &&
            !area->gameObject->GetComponentInParent<LineExchanger>() &&
            std::find(found.begin(), found.end(), area) == found.end())
            found.push_back(area);
    }
    std::sort(found.begin(), found.end(), [&from](const LootDropArea* a, const LootDropArea* b) {
        return glm::distance(from, a->transform().position()) <
               glm::distance(from, b->transform().position());
    });
    return found;
}

uint64_t AutoplayRoomGoals::CoinsForTheNextRoom(const std::vector<LootDropArea*>& areas) {
    std::optional<uint64_t> cheapest;
    // The first area always replaces the UINT64_MAX start: areas asking 300 and 120 coins give
    // 120. An empty list gives 0, so nothing is held back.
    for (const LootDropArea* area : areas)
        cheapest = std::min(cheapest.value_or(UINT64_MAX), CoinsAskedBy(*area));
    return cheapest.value_or(0);
}

uint64_t AutoplayRoomGoals::CoinsStillAsked(const std::vector<LootDropArea*>& areas) {
    uint64_t asked = 0;
    for (const LootDropArea* area : areas)
        asked += CoinsAskedBy(*area);
    return asked;
}

bool AutoplayRoomGoals::CanPayInFull(const LootDropArea& area, const LootContainer& bag) {
    // An area without requirements passes, since all_of is true on an empty list.
    return std::all_of(area.reqLootDatas.begin(), area.reqLootDatas.end(), [&bag](const auto& requirement) {
        return InBag(bag, requirement.lootType) >= static_cast<uint64_t>(StillAsked(requirement));
    });
}

bool AutoplayRoomGoals::IsPaying(const LootDropArea& area, const LootContainer& bag) {
    const auto& requirements = area.reqLootDatas;
    const bool completing =
        std::all_of(requirements.begin(), requirements.end(), [](const auto& r) { return r.complete; });
    return completing ||
           std::any_of(requirements.begin(), requirements.end(), [&bag](const auto& requirement) {
               // The check count runs ahead of the landed count while loot is in the air: 8
               // against 5 means 3 are still flying.
               const bool flying = requirement.currAmountForCheck > requirement.currAmount;
               return flying || (StillAsked(requirement) > 0 && InBag(bag, requirement.lootType) > 0);
           });
}

WorldFinish* AutoplayRoomGoals::ShownFinish() {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    WorldFinish* finish = world ? world->gameObject->GetComponentInChildren<WorldFinish>(true) : nullptr;
    // A finish that is found but hidden is reported as null.
    return finish && finish->gameObject->activeInHierarchy() ? finish : nullptr;
}

BoosRoomSpawner* AutoplayRoomGoals::BossToKill() {
    const WorldsController* worlds = WorldsController::instance;
    const World* world = worlds ? worlds->currentWorld.get() : nullptr;
    const Rooms* rooms = world ? world->rooms.get() : nullptr;
    if (!rooms)
        return nullptr;
    // Takes the first living boss in room order, not the nearest one, and skips closed rooms.
    for (const Room* room : rooms->roomsArray) {
        if (!room->isOpen || !room->dynamicObjects)
            continue;
        for (BoosRoomSpawner* boss : room->dynamicObjects->GetComponentsInChildren<BoosRoomSpawner>()) {
            if (!boss->isKilled)
                return boss;
        }
    }
    return nullptr;
}
