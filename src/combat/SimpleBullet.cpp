#include "combat/SimpleBullet.h"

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
    transform().Translate(flyDirection * (bulletData.speed * Time::deltaTime()));
    const glm::vec3 position = transform().position();
    RaycastHit hit;
    if (Physics::SphereCast(position - flyDirection * kCastLength, CastRadius(), flyDirection, hit,
                            kCastLength, castLayers))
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
