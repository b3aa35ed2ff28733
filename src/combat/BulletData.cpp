/*
 * Converts bullet kinds to and from their names through one table, so both directions use the same
 * spellings.
 */
#include "combat/BulletData.h"

#include "core/EnumNames.h"

namespace {

// Listed in the order of the enum values, 0 to 4.
constexpr EnumNames<BulletData::BulletType, BulletData::kBulletTypeCount> kNames{{
    "Gun_Bullet_1",
    "MicroSMG_Bullte_1",
    "ARifle_Bullet_1",
    "Shotgun_Bullet_1",
    "Turret_Bullet_1",
}};

}  // namespace

std::string BulletData::BulletTypeName(BulletType bulletType) {
    return kNames.Name(bulletType);
}

std::optional<BulletData::BulletType> BulletData::BulletTypeFromName(std::string_view name) {
    return kNames.FromName(name);
}
