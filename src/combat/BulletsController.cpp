/*
 * Launches bullets taken from the pool, finds the record of a bullet kind and passes hits on the
 * player to a callback. A launch silently does nothing when there is no pool or the pool gives no
 * bullet.
 */
#include "combat/BulletsController.h"

#include "combat/Bullet.h"
#include "combat/BulletsPool.h"
#include "platform/math/MathUtil.h"

namespace {

constexpr float kFeveredScale = 2.0f;

}  // namespace

void BulletsController::Awake() {
    RegisterInstance();
}

void BulletsController::SpawnNewBullet(BulletData::BulletType bulletType, const glm::vec3& position,
                                       const glm::vec3& direction, int32_t damage, bool fevered) {
    if (!BulletsPool::instance)
        return;
    Bullet* bullet = BulletsPool::instance->GetBullet(bulletType, damage, fevered);
    if (!bullet)
        return;
    Transform& pose = bullet->transform();
    pose.SetPositionAndRotation(position, MathUtil::LookRotation(direction));
    // Set on each launch, even to 1, because a reused bullet may still have the doubled fever
    // size.
    pose.SetLocalScale(glm::vec3(fevered ? kFeveredScale : 1.0f));
    // Must come before the life timer can end: DestroyBullet ignores an inactive bullet and would
    // not return it to the pool.
    bullet->gameObject->SetActive(true);
    bullet->startPos = position;
    bullet->flyDirection = direction;
    bullet->PlayShootSound();
    bullet->Init();
}

const BulletData& BulletsController::GetBulletDataByType(BulletData::BulletType bulletType) const {
    // Static, so the returned reference stays valid when no record matches; its speed and lifeTime
    // are 0.
    static const BulletData kNone;
    for (const BulletData& data : bulletDatas) {
        if (data.bulletType == bulletType)
            return data;
    }
    return kNone;
}

void BulletsController::HitPlayer(int32_t damage) const {
    if (playerGetDamage)
        playerGetDamage(damage);
}
