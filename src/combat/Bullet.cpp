/*
 * Takes a bullet from the start of its life timer to its return to the pool. The timer, a hit on
 * an enemy, the player or an obstacle, and the player's death all end in DestroyBullet. Damage
 * numbers, damage to the player and the check for the player's death go through the shared
 * BulletsController; without one those steps are skipped.
 */
#include "combat/Bullet.h"

#include "combat/BulletsController.h"
#include "combat/BulletsPool.h"
#include "combat/EnemyHitable.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"

namespace {

// How far a shotgun pellet's damage number strays along the camera's right and up axes.
constexpr float kPelletNumberSide = 0.5f;
constexpr float kPelletNumberUp = 0.25f;

}  // namespace

// Call this once bulletData is filled in, since the timer waits for the lifeTime found there.
void Bullet::Init() {
    StartCoroutine(LifeTimeRoutine());
}

Routine Bullet::LifeTimeRoutine() {
    co_await WaitForSeconds(bulletData.lifeTime);
    DestroyBullet();
}

void Bullet::DestroyBullet() {
    if (!gameObject->activeSelf())
        return;
    // Being active marks a bullet as in flight. Clearing that before queueing makes a second call,
    // such as the timer after a hit, return early instead of queueing the bullet twice.
    gameObject->SetActive(false);
    if (BulletsPool::instance)
        BulletsPool::instance->EnqueueBullet(*this);
}

void Bullet::OnEnemyHit(const glm::vec3& hitPos, EnemyHitable& enemyHitable) {
    enemyHitable.GetHit(damage);
    if (BulletsController* bullets = BulletsController::instance)
        bullets->onDamageNumber.Invoke(DamageNumberPosition(enemyHitable), damage, false, fevered);
    PlayHitParticle(hitPos);
    DestroyBullet();
}

glm::vec3 Bullet::DamageNumberPosition(const EnemyHitable& enemyHitable) const {
    const Transform* aim = enemyHitable.hitTransform ? enemyHitable.hitTransform : &enemyHitable.transform();
    glm::vec3 position = aim->position();
    if (bulletData.bulletType != BulletData::BulletType::Shotgun_Bullet_1)
        return position;
    const Camera* camera = Camera::main();
    // Without a main camera the scatter follows the target's own axes. The number lands at most
    // 0.5 to either side and 0.25 up or down from the aim point.
    const Transform* view = camera ? &camera->transform() : aim;
    position += view->right() * Random::Range(-kPelletNumberSide, kPelletNumberSide);
    position += view->up() * Random::Range(-kPelletNumberUp, kPelletNumberUp);
    return position;
}

void Bullet::OnPlayerHit(const glm::vec3& hitPos) {
    if (BulletsController* bullets = BulletsController::instance)
        bullets->HitPlayer(damage);
    PlayHitParticle(hitPos);
    DestroyBullet();
}

void Bullet::OnObstacleHit(const glm::vec3& hitPos) {
    PlayHitParticle(hitPos);
    DestroyBullet();
}

// The effect is shared by the bullets of a kind, so it is moved to the hit before it plays.
void Bullet::PlayHitParticle(const glm::vec3& hitPos) {
    if (!bulletData.impactParticle)
        return;
    bulletData.impactParticle->transform().SetPosition(hitPos);
    bulletData.impactParticle->Play();
}

void Bullet::PlayShootSound() {
    if (bulletData.shootAudioSource)
        bulletData.shootAudioSource->PlayOneShot(bulletData.shootAudioSource->clip);
}

// With no controller the player counts as alive. After true the bullet is already hidden, so the
// caller should not fly it further.
bool Bullet::CheckPlayerDeath() {
    const BulletsController* bullets = BulletsController::instance;
    if (!bullets || !bullets->IsPlayerDead())
        return false;
    DestroyBullet();
    return true;
}
