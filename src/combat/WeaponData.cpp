/*
 * Turns weapon kinds into names and back, and numbers into kinds, all through one shared table.
 */
#include "combat/WeaponData.h"

#include "core/EnumNames.h"

namespace {

// The names follow the order of the enum values, so ARiffle, value 2, stands third.
constexpr EnumNames<WeaponType, WeaponData::kWeaponTypeCount> kNames{
    {"Gun", "MicroSMG", "ARiffle", "Shotgun"}};

}  // namespace

std::string WeaponData::WeaponTypeName(WeaponType weaponType) {
    return kNames.Name(weaponType);
}

std::optional<WeaponType> WeaponData::WeaponTypeFromName(std::string_view name) {
    return kNames.FromName(name);
}

std::optional<WeaponType> WeaponData::WeaponTypeFromValue(int64_t value) {
    return kNames.FromValue(value);
}
