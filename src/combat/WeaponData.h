#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/WeaponLevelData.h"

// One weapon kind with its ordered levels and the level the player owns.
struct WeaponData {
    // The four weapon kinds. Member names are part of saved keys and the values are saved as numbers,
    // so neither may change.
    enum class WeaponType : int32_t {
        Gun = 0,
        MicroSMG = 1,
        ARiffle = 2,
        Shotgun = 3,
    };
    static constexpr int32_t kWeaponTypeCount = 4;

    WeaponType weaponType = WeaponType::Gun;
    // 1-based; 0 means not owned. The value set by content is the default when nothing is saved.
    int32_t weaponLevel = 0;
    bool isOpen = false;  // weaponLevel > 0
    // Entry k describes level k + 1.
    std::vector<WeaponLevelData> weaponLevelDatas;

    // The member name; a value outside the enumeration gives its decimal number.
    static std::string WeaponTypeName(WeaponType weaponType);
    // The kind with exactly this member name (case matters), or nothing.
    static std::optional<WeaponType> WeaponTypeFromName(std::string_view name);
    // The kind with this numeric value, or nothing.
    static std::optional<WeaponType> WeaponTypeFromValue(int64_t value);
};

using WeaponType = WeaponData::WeaponType;
