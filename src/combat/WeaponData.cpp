#include "combat/WeaponData.h"

#include <array>

namespace {

constexpr std::array<std::string_view, WeaponData::kWeaponTypeCount> kNames = {"Gun", "MicroSMG", "ARiffle",
                                                                               "Shotgun"};

}  // namespace

std::string WeaponData::WeaponTypeName(WeaponType weaponType) {
    const auto value = static_cast<int32_t>(weaponType);
    if (value < 0 || value >= kWeaponTypeCount)
        return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

std::optional<WeaponType> WeaponData::WeaponTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<WeaponType>(i);
    }
    return std::nullopt;
}

std::optional<WeaponType> WeaponData::WeaponTypeFromValue(int64_t value) {
    if (value < 0 || value >= kWeaponTypeCount)
        return std::nullopt;
    return static_cast<WeaponType>(value);
}
