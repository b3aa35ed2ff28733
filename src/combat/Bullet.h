#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "combat/BulletData.h"
#include "platform/objects/Component.h"

class EnemyHitable;

// What every bullet does: it lives for its kind's lifeTime unless something ends its flight first, and
// whatever ends it, the bullet is hidden and goes back to the pool once.
class Bullet : public Component {
  public:
    BulletData bulletData;  // a copy of its kind's record
    int32_t damage = 0;
    glm::vec3 startPos{0.0f};
    glm::vec3 flyDirection{0.0f};  // as the shooter passed it, not normalised
    bool fevered = false;          // fired during fever mode

    // Starts the life timer.
    void Init();
    // Hides the bullet and returns it to the pool; a bullet already back does nothing.
    void DestroyBullet();
    void OnEnemyHit(const glm::vec3& hitPos, EnemyHitable& enemyHitable);
    void OnPlayerHit(const glm::vec3& hitPos);
    void OnObstacleHit(const glm::vec3& hitPos);
    void PlayHitParticle(const glm::vec3& hitPos);
    void PlayShootSound();
    // True, and the bullet taken back, when the player is dead.
    bool CheckPlayerDeath();

  private:
    Routine LifeTimeRoutine();
    // The damage number over what was hit; shotgun pellets scatter theirs so that they do not pile up.
    glm::vec3 DamageNumberPosition(const EnemyHitable& enemyHitable) const;
};
