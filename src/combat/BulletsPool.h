#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "combat/BulletData.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class Bullet;

// The idle bullets of one kind, oldest first.
struct BulletsPoolData {
    BulletData::BulletType bulletType = BulletData::BulletType::Gun_Bullet_1;
    std::deque<Bullet*> bulletsQueue;
};

// Keeps spent bullets, hidden, in one queue per kind and hands them out again; a new bullet is made
// from its kind's template only when that queue is empty. Bullets are never destroyed during play.
class BulletsPool : public Component, public SingleInstance<BulletsPool> {
  public:
    // One record per kind, made the first time a bullet of the kind comes back.
    std::vector<BulletsPoolData> bulletsPoolDatas;

    // An idle bullet of the kind with `damage` and `fevered` set, or a new one; nullptr when the kind
    // has no template.
    Bullet* GetBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered);
    Bullet* GetNewBullet(BulletData::BulletType bulletType, int32_t damage, bool fevered);
    void EnqueueBullet(Bullet& bullet);

    // How many bullets were ever made, and the most that were out of the pool at once.
    int32_t madeCount() const { return madeCount_; }
    int32_t peakInFlight() const { return peakInFlight_; }

    void Awake() override;

  private:
    void NoteTakenOut();

    int32_t madeCount_ = 0;
    int32_t inFlight_ = 0;
    int32_t peakInFlight_ = 0;
};
