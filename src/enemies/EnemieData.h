#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loot/DropLootData.h"
#include "loot/MinMaxSlider.h"

// The tuning of one enemy kind: how it walks, notices the player, chases, strikes and what it drops.
struct EnemieData {
    // The enemy kinds. The values are fixed: content and pools key on them.
    enum class EnemieType : int32_t {
        Enemie_L1_Orange_Small = 0,
        Enemie_L1_Green_Small = 1,
        Enemie_L1_Orange_Large = 2,
        Enemie_L1_Green_Large = 3,
        Enemie_L1_Yellow_Boss = 4,
        Enemie_L2_Orange_Small = 5,
        Enemie_L2_Green_Small = 6,
        Enemie_L2_Orange_Large = 7,
        Enemie_L2_Green_Large = 8,
        Enemie_L2_Yellow_Boss = 9,
        Enemie_L2_Red_Boss = 10,
        Enemie_L2_Orange_Armnored_Small = 11,
        Enemie_L2_Green_Armnored_Small = 12,
        Enemie_L2_Orange_Armnored_Large = 13,
        Enemie_L2_Green_Armnored_Large = 14,
        Enemie_L3_Wrench_Boss = 15,
        Enemie_L3_Orange_Small = 16,
        Enemie_L3_Green_Small = 17,
        Enemie_L3_Orange_Large = 18,
        Enemie_L3_Green_Large = 19,
        Enemie_L3_Blue_Small = 20,
        Enemie_L3_Blue_Large = 21,
        Enemie_L3_Orange_Armnored_Small = 22,
        Enemie_L3_Green_Armnored_Small = 23,
        Enemie_L3_Blue_Armnored_Small = 24,
        Enemie_L3_Orange_Armnored_Large = 25,
        Enemie_L3_Green_Armnored_Large = 26,
        Enemie_L3_Blue_Armnored_Large = 27,
        Enemie_L3_WrenchHelp_Boss = 28,
        Enemie_L4_BrainEater_Boss = 29,
        Enemie_L4_TurretDefender_Boss = 30,
        Enemie_L4_T1_Orange_Small = 31,
        Enemie_L4_T1_Green_Small = 32,
        Enemie_L4_T1_Orange_Large = 33,
        Enemie_L4_T1_Green_Large = 34,
        Enemie_L4_T1_Blue_Small = 35,
        Enemie_L4_T1_Blue_Large = 36,
        Enemie_L4_T2_Orange_Small = 37,
        Enemie_L4_T2_Green_Small = 38,
        Enemie_L4_T2_Orange_Large = 39,
        Enemie_L4_T2_Green_Large = 40,
        Enemie_L4_T2_Blue_Small = 41,
        Enemie_L4_T2_Blue_Large = 42,
        Enemie_L4_Sleeping_Boss = 43,
        Enemie_L5_T1_Blue_Small = 44,
        Enemie_L5_T1_Tube2_Small = 45,
        Enemie_L5_T1_Brick2_Small = 46,
        Enemie_L5_T1_Blue_Large = 47,
        Enemie_L5_T1_Tube2_Large = 48,
        Enemie_L5_T1_Brick2_Large = 49,
        Enemie_L5_T2_Blue_Small = 50,
        Enemie_L5_T2_Tube2_Small = 51,
        Enemie_L5_T2_Brick2_Small = 52,
        Enemie_L5_T2_Blue_Large = 53,
        Enemie_L5_T2_Tube2_Large = 54,
        Enemie_L5_T2_Brick2_Large = 55,
        Enemie_L5_T3_Blue_Small = 56,
        Enemie_L5_T3_Tube2_Small = 57,
        Enemie_L5_T3_Brick2_Small = 58,
        Enemie_L5_T3_Blue_Large = 59,
        Enemie_L5_T3_Tube2_Large = 60,
        Enemie_L5_T3_Brick2_Large = 61,
        Enemie_L5_Key_Boss = 62,
    };
    static constexpr int32_t kEnemieTypeCount = 63;

    EnemieType enemieType = EnemieType::Enemie_L1_Orange_Small;
    float walkSpeed = 1.5f;   // also the bound between walking and running
    float rotSpeed = 360.0f;  // degrees per second
    float followSpeed = 3.0f;
    float rageRadius = 8.0f;
    float relaxRadius = 14.0f;    // straight-line distance beyond which rage ends
    float relaxDistance = 20.0f;  // path distance beyond which rage ends
    MinMaxSlider relaxStayTimeRange{1.0f, 2.0f};
    float hitStartRadius = 1.5f;
    float hitRadius = 2.0f;
    float attackTime = 1.0f;  // seconds at attack speed 1, like the two below
    float doDamageTime = 0.5f;
    float attackStartDelay = 0.3f;
    float attackDelay = 0.5f;  // not scaled by attackSpeed
    float attackSpeed = 1.0f;
    float walkMinDist = 0.5f;
    float maxWalkTime = 4.0f;
    float walkDistance = 4.0f;
    float walkSampleRadius = 1.5f;
    MinMaxSlider walkStayTimeRange{1.0f, 3.0f};
    float agentRadius = 0.4f;
    int32_t damageValue = 10;
    int32_t healthAmount = 100;
    std::vector<DropLootData> dropLootDatas;

    // The member name; a value outside the enumeration gives its decimal number.
    static std::string EnemieTypeName(EnemieType enemieType);
    // The kind with exactly this member name (case matters), or nothing.
    static std::optional<EnemieType> EnemieTypeFromName(std::string_view name);
};
