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
    const float flown = bulletData.speed * Time::deltaTime();
    transform().Translate(flyDirection * flown);
    const glm::vec3 position = transform().position();
    // A bullet that flies farther than the stretch in one frame sweeps the whole way, else what lies
    // between two of its sweeps (a sweep that starts inside a collider does not meet it) is never hit.
    const float castLength = std::max(kCastLength, flown);
    RaycastHit hit;
    if (Physics::SphereCast(position - flyDirection * castLength, CastRadius(), flyDirection, hit, castLength,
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
