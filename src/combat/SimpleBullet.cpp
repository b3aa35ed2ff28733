#include "combat/SimpleBullet.h"

#include <algorithm>

#include "combat/EnemyHitable.h"
#include "combat/Health.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

namespace {

// An enemy or turret whose health has run out takes no more hits; the bullet flies on past it.
bool IsStanding(const EnemyHitable& enemyHitable) {
    const Health* health = enemyHitable.GetComponent<Health>();
    return !health || !health->isDead;
}

}  // namespace

void SimpleBullet::Update() {
    if (CheckPlayerDeath())
        return;
    const float step = bulletData.speed * Time::deltaTime();
    transform().Translate(flyDirection * step);
    const glm::vec3 position = transform().position();
    // The sweep covers the whole step, so a fast shot cannot pass over a thin target between two frames,
    // and it meets what it starts inside (a shot fired point-blank into an enemy), nearest first.
    const float length = std::max(kCastLength, step);
    for (const RaycastHit& hit : Physics::SphereCastAll(position - flyDirection * length, CastRadius(),
                                                        flyDirection, length, castLayers))
        if (StopsAt(hit, position))
            return;
}

bool SimpleBullet::StopsAt(const RaycastHit& hit, const glm::vec3& position) {
    const GameObject& met = *hit.collider->gameObject;
    if (met.CompareTag("Enemy") || met.CompareTag("Turret")) {
        EnemyHitable* target = met.GetComponentInParent<EnemyHitable>();
        if (!target || !IsStanding(*target))
            return false;
        OnEnemyHit(position, *target);
    } else if (met.CompareTag("Player")) {
        OnPlayerHit(position);
    } else {
        OnObstacleHit(hit.point);
    }
    return true;
}

float SimpleBullet::CastRadius() const {
    return checkSphereCollider ? checkSphereCollider->radius() : 0.0f;
}
