#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "combat/BulletData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"
#include "platform/objects/SingleInstance.h"

// Holds the bullet kinds and fires bullets, the character's and the turrets'.
class BulletsController : public Component, public SingleInstance<BulletsController> {
  public:
    std::vector<BulletData> bulletDatas;
    // Raised with where a damage number shows, the damage, whether an enemy dealt it (to the player) and
    // whether it was fevered; the floating damage numbers subscribe.
    Notification<const glm::vec3&, int32_t, bool, bool> onDamageNumber;
    // What bullets need of the player's health, filled in when it is wired; unset, the player is alive
    // and takes no damage.
    std::function<bool()> playerIsDead;
    std::function<void(int32_t damage)> playerGetDamage;

    // Fires one bullet of the kind from `position` along `direction` (not normalised: its length scales
    // the speed); fevered bullets are drawn twice as large.
    void SpawnNewBullet(BulletData::BulletType bulletType, const glm::vec3& position,
                        const glm::vec3& direction, int32_t damage, bool fevered);
    // The first record of the kind, or an empty one.
    const BulletData& GetBulletDataByType(BulletData::BulletType bulletType) const;

    bool IsPlayerDead() const { return playerIsDead && playerIsDead(); }
    void HitPlayer(int32_t damage) const;

    void Awake() override;
};
