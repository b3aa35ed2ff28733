#include "combat/BulletData.h"

#include <array>

namespace {

constexpr std::array<std::string_view, BulletData::kBulletTypeCount> kNames = {
    "Gun_Bullet_1", "MicroSMG_Bullte_1", "ARifle_Bullet_1", "Shotgun_Bullet_1", "Turret_Bullet_1",
};

}  // namespace

std::string BulletData::BulletTypeName(BulletType bulletType) {
    const auto value = static_cast<int32_t>(bulletType);
    if (value < 0 || value >= kBulletTypeCount)
        return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

std::optional<BulletData::BulletType> BulletData::BulletTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<BulletType>(i);
    }
    return std::nullopt;
}
