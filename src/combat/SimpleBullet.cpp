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
    // A frame's step longer than the stretch (a fast bullet, a slow frame) is swept whole, so that the
    // bullet cannot jump over a target between two frames.
    const float length = std::max(kCastLength, step);
    RaycastHit hit;
    if (Physics::SphereCast(position - flyDirection * length, CastRadius(), flyDirection, hit, length,
                            castLayers))
        OnCastHit(hit, position);
}

void SimpleBullet::OnCastHit(const RaycastHit& hit, const glm::vec3& position) {
    const GameObject& met = *hit.collider->gameObject;
    if (met.CompareTag("Enemy") || met.CompareTag("Turret")) {
        if (EnemyHitable* target = met.GetComponentInParent<EnemyHitable>(); target && IsStanding(*target))
            OnEnemyHit(position, *target);
    } else if (met.CompareTag("Player")) {
        OnPlayerHit(position);
    } else {
        OnObstacleHit(hit.point);
    }
}

float SimpleBullet::CastRadius() const {
    return checkSphereCollider ? checkSphereCollider->radius : 0.0f;
}
