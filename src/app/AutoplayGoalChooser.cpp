#include "app/AutoplayGoalChooser.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "app/AutoplayEconomyGoals.h"
#include "app/AutoplayRoomGoals.h"
#include "app/AutoplayShopping.h"
#include "app/AutoplayTargets.h"
#include "core/WorldFinish.h"
#include "enemies/BoosRoomSpawner.h"
#include "enemies/EnemieSpawner.h"
#include "loot/Exchanger.h"
#include "loot/Loot.h"
#include "loot/LootContainer.h"
#include "loot/LootDropArea.h"
#include "loot/PlayerLootDropperToDropArea.h"
#include "platform/navigation/NavMesh.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "player/RespawnPoint.h"
#include "player/RespawnPointsController.h"
#include "world/Chest.h"

namespace {

// A loot object can be picked up while its pick-up collider is on.
bool LiesAbout(const Loot& loot) {
    return loot.gameObject->activeInHierarchy() && loot.colliderObj && loot.colliderObj->activeInHierarchy();
}

std::function<bool()> WhileLyingAbout(Loot& loot) {
    return [ref = WeakRef<Loot>(&loot)] {
        const Loot* lying = ref.get();
        return lying && LiesAbout(*lying);
    };
}

float Length(const NavMeshPath& path) {
    float length = 0.0f;
    for (size_t corner = 1; corner < path.corners.size(); ++corner)
        length += glm::distance(path.corners[corner - 1], path.corners[corner]);
    return length;
}

std::optional<NavMeshPath> CompletePath(const glm::vec3& from, const glm::vec3& to) {
    NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, path) || path.status != NavMeshPathStatus::PathComplete)
        return std::nullopt;
    return path;
}

LootContainer* PlayerBag() {
    const PlayerController* player = PlayerController::instance;
    const auto* dropper = player ? player->GetComponent<PlayerLootDropperToDropArea>() : nullptr;
    return dropper ? dropper->lootContainer : nullptr;
}

std::function<bool()> WhilePaying(LootDropArea& area, LootContainer& bag) {
    return [areaRef = WeakRef<LootDropArea>(&area), bagRef = WeakRef<LootContainer>(&bag)] {
        const LootDropArea* paid = areaRef.get();
        const LootContainer* from = bagRef.get();
        return paid && from && !paid->isComplete && paid->gameObject->activeInHierarchy() &&
               AutoplayRoomGoals::IsPaying(*paid, *from);
    };
}

// A target this close is faced straight on: a step toward it turns the character's view onto it.
NavMeshPath StraightAt(const glm::vec3& from, const glm::vec3& to) {
    NavMeshPath path;
    path.status = NavMeshPathStatus::PathComplete;
    path.corners = {from, to};
    return path;
}

std::optional<NavMeshPath> PathToTarget(const glm::vec3& from, const glm::vec3& to) {
    if (glm::distance(from, to) <= AutoplayGoalChooser::kFaceDistance)
        return StraightAt(from, to);
    return CompletePath(from, to);
}

std::function<bool()> WhileOpenable(Chest& chest) {
    return [ref = WeakRef<Chest>(&chest)] { return ref && AutoplayEconomyGoals::CanOpen(*ref); };
}

// The bot stays at the exchanger while an exchange is being paid, or while the areas still lack its
// result and the bag holds its price.
std::function<bool()> WhileExchanging(Exchanger& exchanger, LootData::LootType kind,
                                      const std::vector<LootDropArea*>& areas, LootContainer& bag) {
    std::vector<WeakRef<LootDropArea>> areaRefs(areas.begin(), areas.end());
    return [ref = WeakRef<Exchanger>(&exchanger), bagRef = WeakRef<LootContainer>(&bag), areaRefs, kind] {
        const Exchanger* machine = ref.get();
        const LootContainer* from = bagRef.get();
        if (!machine || !from || !machine->gameObject->activeInHierarchy())
            return false;
        if (machine->isDroping && machine->neededAmount != machine->souceValuel)
            return true;
        std::vector<LootDropArea*> live;
        for (const auto& area : areaRefs) {
            if (area && !area->isComplete && area->gameObject->activeInHierarchy())
                live.push_back(area.get());
        }
        // Exchanges paid but not yet turned into results are as good as in the bag.
        const int64_t coming =
            static_cast<int64_t>(machine->dropedAmount / machine->souceValuel) * machine->resultValuel;
        return AutoplayEconomyGoals::CanExchange(*machine, *from) &&
               AutoplayEconomyGoals::Shortfall(live, *from, kind) > coming;
    };
}

}  // namespace

std::optional<AutoplayGoal> AutoplayGoalChooser::Choose(const glm::vec3& from, double now) {
    if (auto goal = TargetInSight(from, now))
        return goal;
    const std::vector<LootDropArea*> areas = AutoplayRoomGoals::DropAreasToPay(from, kSearchRadius);
    // With every room open the world is won at its finish; the loot still lying about (a resumed game
    // lays its rooms' loot again) is no reason to stay, and neither is the shop far back by the start:
    // the coins go along into the next world, whose shop stands by its start.
    if (areas.empty()) {
        if (auto goal = MeetTheBoss(from, now))
            return goal;
        if (auto goal = GoToFinish(from, now))
            return goal;
    }
    if (auto goal = VisitShop(from, now))
        return goal;
    LootContainer* bag = PlayerBag();
    const std::vector<Candidate> lying = LootLyingAbout(from, now);
    if (bag) {
        if (auto goal = PayInto(areas, *bag, from, now, AutoplayRoomGoals::CanPayInFull))
            return goal;
        // What the areas are short of comes before the rest of the loot: made at once where no loot
        // lying about gives it, else picked up (with the chests on the way). A resumed game lays its
        // rooms' loot again, and sweeping all of it would leave no time for the one key, exchange or
        // line's gain the world is waiting on.
        if (auto goal = MakeWhatAreasLack(areas, *bag, from, now, KindsLyingAbout(lying)))
            return goal;
        if (auto goal =
                NearestLootOrChest(from, now, OfKinds(lying, AutoplayEconomyGoals::KindsShort(areas, *bag))))
            return goal;
    }
    if (auto goal = NearestLootOrChest(from, now, lying))
        return goal;
    if (bag) {
        if (auto goal = MakeWhatAreasLack(areas, *bag, from, now, {}))
            return goal;
        if (auto goal = PayInto(areas, *bag, from, now, AutoplayRoomGoals::IsPaying))
            return goal;
    }
    return std::nullopt;
}

// A person finishing a world fights its boss first: it walks to a few steps short of where the boss
// comes in (the boss comes once the character is in its room) and fights it when it lands. Stuck on the
// way, it gives the meeting up for a while like any goal and comes back to it from somewhere else.
std::optional<AutoplayGoal> AutoplayGoalChooser::MeetTheBoss(const glm::vec3& from, double now) const {
    BoosRoomSpawner* boss = AutoplayRoomGoals::BossToKill();
    if (!boss || !boss->enemieSpawner || IsGivenUp(*boss->gameObject, now))
        return std::nullopt;
    const glm::vec3 landing = boss->enemieSpawner->transform().position();
    glm::vec3 away = from - landing;
    away.y = 0.0f;
    const float distance = glm::length(away);
    const glm::vec3 meet =
        distance > kBossMeetDistance ? landing + away * (kBossMeetDistance / distance) : from;
    const auto onMesh = NavMesh::SamplePosition(meet, kBossMeetDistance);
    auto path = onMesh ? CompletePath(from, onMesh->position) : std::nullopt;
    if (!path)
        return std::nullopt;
    auto untilKilled = [ref = WeakRef<BoosRoomSpawner>(boss)] { return ref && !ref->isKilled; };
    return AutoplayGoal{boss->gameObject, std::move(*path), untilKilled, true};
}

std::optional<AutoplayGoal> AutoplayGoalChooser::PayInto(const std::vector<LootDropArea*>& areas,
                                                         LootContainer& bag, const glm::vec3& from,
                                                         double now, const AreaTest& test) const {
    for (LootDropArea* area : areas) {
        if (!test(*area, bag) || IsGivenUp(*area->gameObject, now))
            continue;
        if (auto path = CompletePath(from, area->transform().position()))
            return AutoplayGoal{area->gameObject, std::move(*path), WhilePaying(*area, bag), true};
    }
    return std::nullopt;
}

std::optional<AutoplayGoal> AutoplayGoalChooser::GoToFinish(const glm::vec3& from, double now) const {
    WorldFinish* finish = AutoplayRoomGoals::ShownFinish();
    NavMeshPath path;
    if (!finish || IsGivenUp(*finish->gameObject, now) ||
        !NavMesh::CalculatePath(from, finish->transform().position(), path) ||
        path.status == NavMeshPathStatus::PathInvalid)
        return std::nullopt;
    auto whileShown = [ref = WeakRef<GameObject>(finish->gameObject)] {
        const GameObject* shown = ref.get();
        return shown && shown->activeInHierarchy();
    };
    // A path search gives up on a finish far away and ends at the nearest point it found: the bot walks
    // there and looks again from closer.
    const bool complete = path.status == NavMeshPathStatus::PathComplete;
    return AutoplayGoal{finish->gameObject, std::move(path), whileShown, complete};
}

bool AutoplayGoalChooser::IsBadlyHurt() {
    const PlayerHealth* health = PlayerHealth::instance;
    return health && !health->isDead && health->currHealth < health->totalHealth * kBackOffBelow;
}

// The nearest usable respawn point that no enemy stands by, else the nearest: enemies that killed the
// character often stay at the point it came back to, and waiting there to heal never ends.
const RespawnPoint* AutoplayGoalChooser::PlaceToHeal(const glm::vec3& from) {
    const RespawnPointsController* points = RespawnPointsController::instance;
    if (!points)
        return nullptr;
    std::vector<const RespawnPoint*> usable;
    for (const WeakRef<RespawnPoint>& point : points->respawnPoints)
        if (point && point->IsUsable())
            usable.push_back(point.get());
    // Stable, so that of points equally near the earlier one comes first, as the respawner chooses.
    std::stable_sort(usable.begin(), usable.end(), [&from](const RespawnPoint* a, const RespawnPoint* b) {
        return glm::distance(from, a->transform().position()) <
               glm::distance(from, b->transform().position());
    });
    const auto quiet = std::find_if(usable.begin(), usable.end(), [](const RespawnPoint* point) {
        const std::vector<GameObject*> near = AutoplayTargets::StandingInSight(point->transform().position());
        return near.empty() || glm::distance(near.front()->transform.position(),
                                             point->transform().position()) > kQuietRadius;
    });
    if (quiet != usable.end())
        return *quiet;
    return usable.empty() ? points->ClosestPoint(from) : usable.front();
}

std::optional<AutoplayGoal> AutoplayGoalChooser::BackOff(const glm::vec3& from) {
    const RespawnPoint* point = PlaceToHeal(from);
    auto path = point ? CompletePath(from, point->transform().position()) : std::nullopt;
    if (!path)
        return std::nullopt;
    auto whileHurt = [] {
        const PlayerHealth* health = PlayerHealth::instance;
        return health && !health->isDead && !health->isFullHP;
    };
    return AutoplayGoal{point->gameObject, std::move(*path), whileHurt, true};
}

std::optional<AutoplayGoal> AutoplayGoalChooser::MakeWhatAreasLack(
    const std::vector<LootDropArea*>& areas, LootContainer& bag, const glm::vec3& from, double now,
    const std::vector<LootData::LootType>& skipped) const {
    for (const LootData::LootType kind : AutoplayEconomyGoals::KindsShort(areas, bag)) {
        if (std::find(skipped.begin(), skipped.end(), kind) != skipped.end())
            continue;
        if (auto goal = UseExchanger(kind, areas, bag, from, now))
            return goal;
        const auto steps = AutoplayEconomyGoals::LineStepsGiving(kind, bag, from, kSearchRadius);
        if (auto goal = PayInto(steps, bag, from, now, AutoplayRoomGoals::CanPayInFull))
            return goal;
    }
    return std::nullopt;
}

std::optional<AutoplayGoal> AutoplayGoalChooser::UseExchanger(LootData::LootType kind,
                                                              const std::vector<LootDropArea*>& areas,
                                                              LootContainer& bag, const glm::vec3& from,
                                                              double now) const {
    for (Exchanger* exchanger : AutoplayEconomyGoals::ExchangersMaking(kind, bag, from, kSearchRadius)) {
        GameObject* pad = exchanger->transform().Find("Pad")->gameObject;
        if (IsGivenUp(*pad, now))
            continue;
        if (auto path = CompletePath(from, pad->transform.position()))
            return AutoplayGoal{pad, std::move(*path), WhileExchanging(*exchanger, kind, areas, bag), true};
    }
    return std::nullopt;
}

std::optional<AutoplayGoal> AutoplayGoalChooser::NearestLootOrChest(const glm::vec3& from, double now,
                                                                    std::vector<Candidate> candidates) const {
    AddChestsToOpen(from, now, candidates);
    return NearestOf(from, candidates);
}

std::vector<AutoplayGoalChooser::Candidate> AutoplayGoalChooser::OfKinds(
    const std::vector<Candidate>& lying, const std::vector<LootData::LootType>& kinds) {
    std::vector<Candidate> found;
    for (const Candidate& candidate : lying) {
        if (std::find(kinds.begin(), kinds.end(), KindOf(candidate)) != kinds.end())
            found.push_back(candidate);
    }
    return found;
}

// The candidate (nearest first in a straight line) with the shortest complete path.
std::optional<AutoplayGoal> AutoplayGoalChooser::NearestOf(const glm::vec3& from,
                                                           const std::vector<Candidate>& candidates) const {
    std::optional<AutoplayGoal> best;
    float bestLength = 0.0f;
    size_t pathsTried = 0;
    for (const Candidate& candidate : candidates) {
        // A path is never shorter than the straight line, so farther candidates cannot win.
        if ((best && candidate.distance >= bestLength) || pathsTried++ == kPathsPerChoice)
            break;
        auto path = CompletePath(from, candidate.object->transform.position());
        if (!path)
            continue;
        const float length = Length(*path);
        if (best && length >= bestLength)
            continue;
        bestLength = length;
        if (candidate.chest)
            best = AutoplayGoal{candidate.object, std::move(*path), WhileOpenable(*candidate.chest), true};
        else
            best = AutoplayGoal{candidate.object, std::move(*path),
                                WhileLyingAbout(*candidate.object->GetComponent<Loot>())};
    }
    return best;
}

// Walks onto a shop's spot and stays while it has something to buy (the bot presses the button).
std::optional<AutoplayGoal> AutoplayGoalChooser::VisitShop(const glm::vec3& from, double now) const {
    GameObject* spot = AutoplayShopping::ShopToVisit(from, kSearchRadius);
    if (spot == nullptr || IsGivenUp(*spot, now) ||
        glm::distance(from, spot->transform.position()) > kShopDetourDistance)
        return std::nullopt;
    auto path = CompletePath(from, spot->transform.position());
    if (!path)
        return std::nullopt;
    return AutoplayGoal{spot, std::move(*path), AutoplayShopping::WhileWorthIt(*spot, from, kSearchRadius),
                        true};
}

// A chest is walked to like loot: to its action area, where the bot waits until it has opened.
void AutoplayGoalChooser::AddChestsToOpen(const glm::vec3& from, double now,
                                          std::vector<Candidate>& candidates) const {
    for (Chest* chest : AutoplayEconomyGoals::ChestsToOpen()) {
        GameObject* area = chest->actionAreaBody;
        const float distance = glm::distance(from, area->transform.position());
        if (distance <= kSearchRadius && !IsGivenUp(*area, now))
            candidates.push_back({area, distance, chest});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
}

// Walks toward the nearest standing target until the radar lists it (the character then fires).
std::optional<AutoplayGoal> AutoplayGoalChooser::TargetInSight(const glm::vec3& from, double now) const {
    for (GameObject* target : AutoplayTargets::StandingInSight(from)) {
        if (IsGivenUp(*target, now))
            continue;
        if (auto path = PathToTarget(from, target->transform.position())) {
            auto untilInView = [ref = WeakRef<GameObject>(target)] {
                const GameObject* standing = ref.get();
                return standing && AutoplayTargets::IsStanding(*standing) && !AutoplayTargets::IsFiring();
            };
            return AutoplayGoal{target, std::move(*path), untilInView};
        }
    }
    return std::nullopt;
}

void AutoplayGoalChooser::GiveUp(const AutoplayGoal& goal, double now) {
    std::erase_if(givenUp_, [now](const GivenUp& entry) { return !entry.target || entry.until <= now; });
    givenUp_.push_back({goal.target, now + kGiveUpSeconds});
}

std::vector<AutoplayGoalChooser::Candidate> AutoplayGoalChooser::LootLyingAbout(const glm::vec3& from,
                                                                                double now) const {
    std::vector<Candidate> found;
    for (Collider* collider : Physics::OverlapSphere(from, kSearchRadius, LayerMask::GetMask({"Loot"}),
                                                     QueryTriggerInteraction::Collide)) {
        Loot* loot = collider->gameObject->GetComponentInParent<Loot>();
        if (!loot || !LiesAbout(*loot) || IsGivenUp(*loot->gameObject, now))
            continue;
        GameObject* object = loot->gameObject;
        if (std::none_of(found.begin(), found.end(),
                         [object](const Candidate& c) { return c.object == object; }))
            found.push_back({object, glm::distance(from, object->transform.position())});
    }
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return found;
}

LootData::LootType AutoplayGoalChooser::KindOf(const Candidate& loot) {
    return loot.object->GetComponent<Loot>()->lootType;
}

std::vector<LootData::LootType> AutoplayGoalChooser::KindsLyingAbout(const std::vector<Candidate>& lying) {
    std::vector<LootData::LootType> kinds;
    for (const Candidate& candidate : lying) {
        if (std::find(kinds.begin(), kinds.end(), KindOf(candidate)) == kinds.end())
            kinds.push_back(KindOf(candidate));
    }
    return kinds;
}

bool AutoplayGoalChooser::IsGivenUp(const GameObject& object, double now) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const GivenUp& entry) { return entry.target == &object && entry.until > now; });
}
