/*
 * Tells the bot whether the character is already shooting and which enemies stand near enough to
 * walk to. StandingInSight collects colliders on the Enemy layer, keeps those that pass IsStanding
 * and sorts them by distance.
 */
#include "app/AutoplayTargets.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/Health.h"
#include "combat/PlayerShooter.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

bool AutoplayTargets::IsFiring() {
    const PlayerShooter* shooter = PlayerShooter::instance;
    return shooter && shooter->hasTarget;
}

bool AutoplayTargets::IsStanding(const GameObject& target) {
    // The health is searched up the parents, so a collider on a child object follows its owner's
    // health; without any Health the target does not count.
    const Health* health = target.GetComponentInParent<Health>();
    return target.activeInHierarchy() && health && !health->isDead;
}

std::vector<GameObject*> AutoplayTargets::StandingInSight(const glm::vec3& from) {
    std::vector<GameObject*> found;
    for (Collider* collider : Physics::OverlapSphere(from, kSightRadius, LayerMask::GetMask({"Enemy"}),
                                                     QueryTriggerInteraction::Collide)) {
        GameObject* target = collider->gameObject;
        // An object with several colliders is listed once.
        if (IsStanding(*target) && std::find(found.begin(), found.end(), target) == found.end())
            found.push_back(target);
    }
    std::sort(found.begin(), found.end(), [&from](const GameObject* a, const GameObject* b) {
        return glm::distance(from, a->transform.position()) < glm::distance(from, b->transform.position());
    });
    return found;
}
