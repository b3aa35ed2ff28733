/*
 * Answers from the live scene and the bag which chests can be opened, which loot the drop areas
 * lack and what could supply it. Nothing is kept between calls, so an answer holds only for the
 * moment it is asked. KindsShort relies on Shortfall to pick the kinds, and a kind it finds can
 * then be given to the two supplier searches. Both searches gather owners through their trigger
 * colliders, drop those of no use now and sort the rest by distance.
 */
#include "app/AutoplayEconomyGoals.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "app/AutoplayRoomGoals.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "loot/Exchanger.h"
#include "loot/LineExchanger.h"
#include "loot/LootContainer.h"
#include "loot/LootDropArea.h"
#include "loot/SingleLootSpawner.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/ActionArea.h"
#include "world/Chest.h"
#include "world/WorldChests.h"

namespace {

uint64_t InBag(const LootContainer& bag, LootData::LootType kind) {
    const auto entry = bag.GetContainerLootData(kind);
    return entry ? entry->amount : 0;
}

template <class T>
void SortByDistance(std::vector<T*>& found, const glm::vec3& from) {
    // Distance is measured in a straight line, so the first entry may still be the longer walk, or
    // have no path at all.
    std::sort(found.begin(), found.end(), [&from](const T* a, const T* b) {
        return glm::distance(from, a->transform().position()) <
               glm::distance(from, b->transform().position());
    });
}

// Each component of type T found once above the triggers within `radius` of `from`.
template <class T>
std::vector<T*> AboveTriggersNear(const glm::vec3& from, float radius, const char* tag) {
    std::vector<T*> found;
    for (Collider* collider :
         Physics::OverlapSphere(from, radius, LayerMask::Everything, QueryTriggerInteraction::Collide)) {
        if (!collider->gameObject->CompareTag(tag))
            continue;
        // The tagged collider may sit on a child of the owner, so the search goes up the parents;
        // two triggers of one owner would list it twice without the check below.
        T* owner = collider->gameObject->GetComponentInParent<T>();
        if (owner && std::find(found.begin(), found.end(), owner) == found.end())
            found.push_back(owner);
    }
    return found;
}

}  // namespace

std::vector<Chest*> AutoplayEconomyGoals::ChestsToOpen() {
    const World* world =
        WorldsController::instance ? WorldsController::instance->currentWorld.get() : nullptr;
    const WorldChests* chests = world ? world->worldChests.get() : nullptr;
    std::vector<Chest*> open;
    // With no controller, world or chest list the result is simply empty.
    if (chests)
        std::copy_if(chests->chests.begin(), chests->chests.end(), std::back_inserter(open),
                     [](const Chest* chest) { return CanOpen(*chest); });
    return open;
}

bool AutoplayEconomyGoals::CanOpen(const Chest& chest) {
    const GameObject* areaObject = chest.actionAreaBody;
    const ActionArea* area = areaObject ? areaObject->GetComponent<ActionArea>() : nullptr;
    // A true result also promises that actionAreaBody is set; AutoplayGoalChooser::AddChestsToOpen
    // uses it without a null check of its own.
    return chest.isActivated && area && areaObject->activeInHierarchy() && !area->isHidden;
}

int64_t AutoplayEconomyGoals::Shortfall(const std::vector<LootDropArea*>& areas, const LootContainer& bag,
                                        LootData::LootType kind) {
    // Starting from zero means that areas already covered give 0, never a negative number.
    int64_t largest = 0;
    for (const LootDropArea* area : areas) {
        for (const LootDropArea::ReqLootData& requirement : area->reqLootDatas) {
            if (requirement.lootType != kind)
                continue;
            // An area that wants 100 with 30 counted asks for 70; with 50 in the bag its shortfall
            // is 20. Areas are compared and not summed, so a second one short by 5 leaves the
            // result at 20.
            const int64_t asked = std::max(0, requirement.reqAmount - requirement.currAmountForCheck);
            // The bag's unsigned amount is made signed first, so that a bag holding more than is
            // asked gives a negative difference and loses to the current largest.
            largest = std::max(largest, asked - static_cast<int64_t>(InBag(bag, kind)));
        }
    }
    return largest;
}

std::vector<LootData::LootType> AutoplayEconomyGoals::KindsShort(const std::vector<LootDropArea*>& areas,
                                                                 const LootContainer& bag) {
    std::vector<LootData::LootType> kinds;
    for (const LootDropArea* area : areas) {
        for (const LootDropArea::ReqLootData& requirement : area->reqLootDatas) {
            const LootData::LootType kind = requirement.lootType;
            // Shortfall looks at all the areas, not just this one, so a kind takes its place from
            // the first area that names it, even if that area alone is covered.
            if (Shortfall(areas, bag, kind) > 0 && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                kinds.push_back(kind);
        }
    }
    return kinds;
}

std::vector<Exchanger*> AutoplayEconomyGoals::ExchangersMaking(LootData::LootType kind,
                                                               const LootContainer& bag,
                                                               const glm::vec3& from, float radius) {
    std::vector<Exchanger*> found = AboveTriggersNear<Exchanger>(from, radius, ActionArea::kTag);
    std::erase_if(found, [&](const Exchanger* exchanger) {
        return exchanger->resultLootType != kind || !CanExchange(*exchanger, bag);
    });
    SortByDistance(found, from);
    return found;
}

bool AutoplayEconomyGoals::CanExchange(const Exchanger& exchanger, const LootContainer& bag) {
    // The price is that of a single exchange: at a price of 10, a bag with 10 passes and one with
    // 9 does not.
    return exchanger.gameObject->activeInHierarchy() && !exchanger.isOnLimit &&
           InBag(bag, exchanger.sourceLootType) >= static_cast<uint64_t>(exchanger.souceValuel);
}

std::vector<LootDropArea*> AutoplayEconomyGoals::LineStepsGiving(LootData::LootType kind,
                                                                 const LootContainer& bag,
                                                                 const glm::vec3& from, float radius) {
    std::vector<LootDropArea*> found = AboveTriggersNear<LootDropArea>(from, radius, LootDropArea::kTag);
    std::erase_if(found, [&](const LootDropArea* area) {
        const LineExchanger* line = LineOf(*area);
        // What a step gives is read from the line it belongs to: up to the LineExchanger, then
        // down to its spawner. An area outside any line has no gain and is dropped, and the null
        // test must stay first because the next one reads gain.
        const auto* gain = line ? line->gameObject->GetComponentInChildren<SingleLootSpawner>() : nullptr;
        return !gain || gain->lootType != kind || area->isComplete ||
               !area->gameObject->activeInHierarchy() || !AutoplayRoomGoals::CanPayInFull(*area, bag);
    });
    SortByDistance(found, from);
    return found;
}

LineExchanger* AutoplayEconomyGoals::LineOf(const LootDropArea& area) {
    return area.gameObject->GetComponentInParent<LineExchanger>();
}
