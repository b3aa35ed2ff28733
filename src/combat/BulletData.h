#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/Prefab.h"

class AudioSource;
class ParticleBurst;

// One bullet kind: the template its bullets are made from, how they fly, and the impact effect and shot
// sound all bullets of the kind share. Every bullet carries a copy of its kind's record.
struct BulletData {
    // The bullet kinds; the odd spellings are the kinds' names.
    enum class BulletType : int32_t {
        Gun_Bullet_1 = 0,
        MicroSMG_Bullte_1 = 1,
        ARifle_Bullet_1 = 2,
        Shotgun_Bullet_1 = 3,
        Turret_Bullet_1 = 4,
    };
    static constexpr int32_t kBulletTypeCount = 5;

    BulletType bulletType = BulletType::Gun_Bullet_1;
    // Makes a new bullet object of the kind (a factory, so no template bullet lies in the scene).
    Prefab bullet;
    ParticleBurst* impactParticle = nullptr;
    float speed = 0.0f;     // units per second, times the length of the flight direction
    float lifeTime = 0.0f;  // seconds after which an unspent bullet is taken back
    AudioSource* shootAudioSource = nullptr;

    // The member name; a value outside the enumeration gives its decimal number.
    static std::string BulletTypeName(BulletType bulletType);
    // The kind with exactly this member name (case matters), or nothing.
    static std::optional<BulletType> BulletTypeFromName(std::string_view name);
};
