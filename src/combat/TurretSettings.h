#pragma once

#include <cstdint>
#include <vector>

#include "combat/BulletData.h"
#include "loot/DropLootData.h"
#include "platform/objects/Component.h"

// The tuning of one turret: how near and in sight the character must be to enrage it, how it fires and
// what it leaves when destroyed.
class TurretSettings : public Component {
  public:
    float rageRadius = 12.0f;
    float hitAngle = 12.0f;  // degrees off the head's forward within which it fires
    float attackDelay = 1.0f;
    float attackSpeed = 1.0f;
    BulletData::BulletType bulletType = BulletData::BulletType::Turret_Bullet_1;
    int32_t damageValue = 8;  // per bullet
    int32_t healthAmount = 120;
    std::vector<DropLootData> dropLootDatas;

    // Seconds between two shots.
    float AttackInterval() const { return attackDelay / attackSpeed; }
};
