/*
 * Switches the turret between raged and normal by distance, by whether the player lives and by a
 * sight ray. Update gathers time and lets a check through once per delay; Look sorts what the ray
 * met into three outcomes, and the result is written straight into the Turret's rageState, which
 * the rotator and the shooter read.
 */
#include "combat/TurretRaging.h"

#include <glm/geometric.hpp>

#include "combat/Turret.h"
#include "combat/TurretSettings.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"

void TurretRaging::Awake() {
    turret = GetComponent<Turret>();
}

void TurretRaging::BecomeRaged() {
    turret->rageState = Turret::RageState::Raged;
}

void TurretRaging::UpdateIsRaged() {
    rageUpdateTimer += Time::deltaTime();
    if (rageUpdateTimer < rageUpdateDelay)
        return;
    // Subtracting keeps the surplus, so the average pace holds: with a delay of 0.2, a timer at
    // 0.25 leaves 0.05 for the next check.
    rageUpdateTimer -= rageUpdateDelay;
    const PlayerController* player = PlayerController::instance;
    if (!player)
        return;
    const glm::vec3 playerPosition = player->transform().position();
    const bool near =
        glm::distance(transform().position(), playerPosition) <= turret->turretSettings->rageRadius;
    const bool alive = !PlayerHealth::IsPlayerDead();
    const Sight sight = Look(playerPosition);
    if (turret->isRaged()) {
        // Calming needs a blocked ray while enraging needs a clear hit on the player, so
        // Sight::Nothing leaves either state as it is.
        if (!near || !alive || sight == Sight::Blocked)
            turret->rageState = Turret::RageState::Normal;
    } else if (near && alive && sight == Sight::Player) {
        BecomeRaged();
    }
}

TurretRaging::Sight TurretRaging::Look(const glm::vec3& playerPosition) const {
    const glm::vec3 lift(0.0f, kSightHeight, 0.0f);
    const glm::vec3 origin = transform().position() + lift;
    const glm::vec3 toPlayer = playerPosition + lift - origin;
    // Normalizing a zero vector would give no usable direction for the ray.
    if (glm::length(toPlayer) <= 0.0f)
        return Sight::Nothing;
    RaycastHit hit;
    if (!Physics::Raycast(origin, glm::normalize(toPlayer), hit, kSightLength, rayLayer,
                          QueryTriggerInteraction::Ignore))
        return Sight::Nothing;
    return hit.collider->gameObject->CompareTag("Player") ? Sight::Player : Sight::Blocked;
}
