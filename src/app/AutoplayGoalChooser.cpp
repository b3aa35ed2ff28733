#include "app/AutoplayGoalChooser.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "loot/Loot.h"
#include "platform/Collider.h"
#include "platform/LayerMask.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"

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

}  // namespace

std::optional<AutoplayGoal> AutoplayGoalChooser::Choose(const glm::vec3& from, double now) {
    std::optional<AutoplayGoal> best;
    float bestLength = 0.0f;
    size_t pathsTried = 0;
    for (const Candidate& candidate : LootLyingAbout(from, now)) {
        // A path is never shorter than the straight line, so farther candidates cannot win.
        if ((best && candidate.distance >= bestLength) || pathsTried++ == kPathsPerChoice)
            break;
        NavMeshPath path;
        if (!NavMesh::CalculatePath(from, candidate.object->transform.position(), path) ||
            path.status != NavMeshPathStatus::PathComplete)
            continue;
        const float length = Length(path);
        if (best && length >= bestLength)
            continue;
        bestLength = length;
        Loot* loot = candidate.object->GetComponent<Loot>();
        best = AutoplayGoal{candidate.object, std::move(path), WhileLyingAbout(*loot)};
    }
    return best;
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

bool AutoplayGoalChooser::IsGivenUp(const GameObject& object, double now) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const GivenUp& entry) { return entry.target == &object && entry.until > now; });
}
