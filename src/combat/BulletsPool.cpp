/*
 * Hands out bullets by kind from per-kind queues, building one from the kind's template when the
 * pool calls back into GetNewBullet, and files a spent bullet under the kind in its own
 * bulletData.
 */
#include "combat/BulletsPool.h"

#include "combat/Bullet.h"
#include "combat/BulletsController.h"
#include "platform/objects/Scene.h"

void BulletsPool::Awake() {
    RegisterInstance();
}

Bullet* BulletsPool::GetBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered) {
    Bullet* bullet = bulletsPoolDatas.Take(bulletType);
    if (!bullet)
        return nullptr;
    // A reused bullet still carries the values of its last shot, and one made by the pool's
    // callback carries 0 and false, so both are set here.
    bullet->damage = damage;
    bullet->fevered = fevered;
    return bullet;
}

Bullet* BulletsPool::GetNewBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered) {
    const BulletsController* controller = BulletsController::instance;
    const BulletData* data = controller ? &controller->GetBulletDataByType(bulletType) : nullptr;
    if (!data || !data->bullet)
        return nullptr;
    GameObject* made = data->bullet.Instantiate(gameObject->scene(), gameObject);
    auto* bullet = made ? made->GetComponent<Bullet>() : nullptr;
    if (!bullet)
        return nullptr;
    made->SetActive(false);
    bullet->bulletData = *data;
    bullet->damage = damage;
    bullet->fevered = fevered;
    ++madeCount_;
    return bullet;
}

void BulletsPool::EnqueueBullet(Bullet& bullet) {
    bulletsPoolDatas.Return(bullet.bulletData.bulletType, bullet, transform());
}
