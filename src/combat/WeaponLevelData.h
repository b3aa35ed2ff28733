#pragma once

#include <cstdint>
#include <string>

#include "combat/BulletData.h"
#include "loot/MinMaxSlider.h"

class Weapon;

// One level of a weapon kind: a whole weapon profile.
struct WeaponLevelData {
    BulletData::BulletType bulletType = BulletData::BulletType::Gun_Bullet_1;
    // The model in the hand at this level; several levels may share one.
    Weapon* weapon = nullptr;
    // The icon of the weapon bar and the upgrade screens: a picture name of the sprite atlas.
    std::string weaponSprite;
    float shootDelay = 0.0f;  // seconds between shots
    int32_t damage = 0;       // of one bullet
    int32_t shotsCount = 1;   // bullets per shot
    MinMaxSlider angleRange;  // spread in degrees, drawn for every bullet
};
