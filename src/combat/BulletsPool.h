#pragma once

#include <cstdint>

#include "combat/BulletData.h"
#include "platform/objects/Component.h"
#include "platform/objects/ObjectPool.h"
#include "platform/objects/SingleInstance.h"

class Bullet;

// Keeps spent bullets, hidden, in one queue per kind and hands them out again; a new bullet is made
// from its kind's template only when that queue is empty. Bullets are never destroyed during play.
class BulletsPool : public Component, public SingleInstance<BulletsPool> {
  public:
    using BulletsQueues = ObjectPool<BulletData::BulletType, Bullet>;

    // The idle bullets, one queue per kind, made the first time a bullet of the kind is asked for.
    BulletsQueues bulletsPoolDatas{
        [this](BulletData::BulletType type) { return GetNewBullet(type, 0, false); }};

    // An idle bullet of the kind with `damage` and `fevered` set, or a new one; nullptr when the kind
    // has no template.
    Bullet* GetBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered);
    // A new bullet of the kind, hidden.
    Bullet* GetNewBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered);
    void EnqueueBullet(Bullet& bullet);

    // How many bullets were ever made; never more than the most that were out at once.
    int32_t madeCount() const { return madeCount_; }

    void Awake() override;

  private:
    int32_t madeCount_ = 0;
};
