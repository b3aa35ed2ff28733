#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "combat/BulletData.h"
#include "combat/WeaponData.h"
#include "loot/MinMaxSlider.h"

// One bullet kind: how its bullets fly, look and sound, and its impact effect.
struct BulletKindContent {
    BulletData::BulletType bulletType = BulletData::BulletType::Gun_Bullet_1;
    float speed = 0.0f;
    float lifeTime = 0.0f;
    float radius = 0.1f;  // of the sphere swept ahead of the bullet
    glm::vec3 colour{1.0f};
    glm::vec3 size{0.1f, 0.1f, 0.3f};  // the drawn slug, its length along the flight
    glm::vec3 impactColour{1.0f};
    std::string shootSound;  // a clip name of the sound library
};

// One level of a weapon kind.
struct WeaponLevelContent {
    BulletData::BulletType bulletType = BulletData::BulletType::Gun_Bullet_1;
    std::string weaponSprite;
    float shootDelay = 0.0f;
    int32_t damage = 0;
    int32_t shotsCount = 1;
    MinMaxSlider angleRange;
};

// How a weapon kind's model in the hand looks: a barrel of `size` in `colour`.
struct WeaponModelContent {
    glm::vec3 colour{0.24f, 0.24f, 0.32f};
    glm::vec3 size{0.1f, 0.16f, 0.42f};
};

// One weapon kind with its levels.
struct WeaponKindContent {
    WeaponType weaponType = WeaponType::Gun;
    int32_t weaponLevel = 0;  // the default when nothing is saved
    WeaponModelContent model;
    std::vector<WeaponLevelContent> weaponLevelDatas;
};

// The bullet and weapon tables of game.json.
struct CombatContent {
    std::vector<BulletKindContent> bullets;
    // One entry per weapon kind in the order of the enumeration, or none at all.
    std::vector<WeaponKindContent> weapons;
};
