/*
 * Translates enemy kinds to their names and back through a single table, in which a name's
 * position is its enum value. The table must therefore keep the order of EnemieType, and a new
 * kind needs its enum value, its name at that index and a higher kEnemieTypeCount together. The
 * compiler rejects surplus names but accepts too few, filling the remaining places with empty
 * ones.
 */
#include "enemies/EnemieData.h"

#include <array>

namespace {
// Indexed by value.
constexpr std::array<std::string_view, EnemieData::kEnemieTypeCount> kNames = {
    "Enemie_L1_Orange_Small",
    "Enemie_L1_Green_Small",
    "Enemie_L1_Orange_Large",
    "Enemie_L1_Green_Large",
    "Enemie_L1_Yellow_Boss",
    "Enemie_L2_Orange_Small",
    "Enemie_L2_Green_Small",
    "Enemie_L2_Orange_Large",
    "Enemie_L2_Green_Large",
    "Enemie_L2_Yellow_Boss",
    "Enemie_L2_Red_Boss",
    "Enemie_L2_Orange_Armnored_Small",
    "Enemie_L2_Green_Armnored_Small",
    "Enemie_L2_Orange_Armnored_Large",
    "Enemie_L2_Green_Armnored_Large",
    "Enemie_L3_Wrench_Boss",
    "Enemie_L3_Orange_Small",
    "Enemie_L3_Green_Small",
    "Enemie_L3_Orange_Large",
    "Enemie_L3_Green_Large",
    "Enemie_L3_Blue_Small",
    "Enemie_L3_Blue_Large",
    "Enemie_L3_Orange_Armnored_Small",
    "Enemie_L3_Green_Armnored_Small",
    "Enemie_L3_Blue_Armnored_Small",
    "Enemie_L3_Orange_Armnored_Large",
    "Enemie_L3_Green_Armnored_Large",
    "Enemie_L3_Blue_Armnored_Large",
    "Enemie_L3_WrenchHelp_Boss",
    "Enemie_L4_BrainEater_Boss",
    "Enemie_L4_TurretDefender_Boss",
    "Enemie_L4_T1_Orange_Small",
    "Enemie_L4_T1_Green_Small",
    "Enemie_L4_T1_Orange_Large",
    "Enemie_L4_T1_Green_Large",
    "Enemie_L4_T1_Blue_Small",
    "Enemie_L4_T1_Blue_Large",
    "Enemie_L4_T2_Orange_Small",
    "Enemie_L4_T2_Green_Small",
    "Enemie_L4_T2_Orange_Large",
    "Enemie_L4_T2_Green_Large",
    "Enemie_L4_T2_Blue_Small",
    "Enemie_L4_T2_Blue_Large",
    "Enemie_L4_Sleeping_Boss",
    "Enemie_L5_T1_Blue_Small",
    "Enemie_L5_T1_Tube2_Small",
    "Enemie_L5_T1_Brick2_Small",
    "Enemie_L5_T1_Blue_Large",
    "Enemie_L5_T1_Tube2_Large",
    "Enemie_L5_T1_Brick2_Large",
    "Enemie_L5_T2_Blue_Small",
    "Enemie_L5_T2_Tube2_Small",
    "Enemie_L5_T2_Brick2_Small",
    "Enemie_L5_T2_Blue_Large",
    "Enemie_L5_T2_Tube2_Large",
    "Enemie_L5_T2_Brick2_Large",
    "Enemie_L5_T3_Blue_Small",
    "Enemie_L5_T3_Tube2_Small",
    "Enemie_L5_T3_Brick2_Small",
    "Enemie_L5_T3_Blue_Large",
    "Enemie_L5_T3_Tube2_Large",
    "Enemie_L5_T3_Brick2_Large",
    "Enemie_L5_Key_Boss",
};
}  // namespace

std::string EnemieData::EnemieTypeName(EnemieType enemieType) {
    const auto value = static_cast<int32_t>(enemieType);
    // Checked while still signed, because -1 cast to size_t would become a huge index. Value 10
    // gives "Enemie_L2_Red_Boss", while 63 gives "63".
    if (value < 0 || value >= kEnemieTypeCount)
        return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

// Scans the table from the start and turns the matching index into the kind, so
// "Enemie_L2_Red_Boss" gives value 10. The decimal text that EnemieTypeName returns for an unknown
// value is not read back: "63" gives nothing.
std::optional<EnemieData::EnemieType> EnemieData::EnemieTypeFromName(std::string_view name) {
    for (size_t value = 0; value < kNames.size(); ++value) {
        if (kNames[value] == name)
            return static_cast<EnemieType>(value);
    }
    return std::nullopt;
}
