#include "combat/BulletsPool.h"

#include <algorithm>

#include "combat/Bullet.h"
#include "combat/BulletsController.h"
#include "platform/objects/Scene.h"

void BulletsPool::Awake() {
    RegisterInstance();
}

Bullet* BulletsPool::GetBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered) {
    for (BulletsPoolData& record : bulletsPoolDatas) {
        if (record.bulletType != bulletType || record.bulletsQueue.empty())
            continue;
        Bullet* bullet = record.bulletsQueue.front();
        record.bulletsQueue.pop_front();
        bullet->damage = damage;
        bullet->fevered = fevered;
        NoteTakenOut();
        return bullet;
    }
    return GetNewBullet(bulletType, damage, fevered);
}

Bullet* BulletsPool::GetNewBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered) {
    const BulletsController* controller = BulletsController::instance;
    if (!controller)
        return nullptr;
    const BulletData& data = controller->GetBulletDataByType(bulletType);
    if (!data.bullet)
        return nullptr;
    GameObject* made = data.bullet.Instantiate(gameObject->scene(), gameObject);
    auto* bullet = made ? made->GetComponent<Bullet>() : nullptr;
    if (!bullet)
        return nullptr;
    bullet->bulletData = data;
    bullet->damage = damage;
    bullet->fevered = fevered;
    ++madeCount_;
    NoteTakenOut();
    return bullet;
}

void BulletsPool::EnqueueBullet(Bullet& bullet) {
    --inFlight_;
    for (BulletsPoolData& record : bulletsPoolDatas) {
        if (record.bulletType == bullet.bulletData.bulletType)
            return record.bulletsQueue.push_back(&bullet);
    }
    bulletsPoolDatas.push_back({bullet.bulletData.bulletType, {&bullet}});
}

void BulletsPool::NoteTakenOut() {
    ++inFlight_;
    peakInFlight_ = std::max(peakInFlight_, inFlight_);
}
