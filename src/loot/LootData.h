#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/Prefab.h"

// One entry of the loot catalogue: a loot kind, the template its loot objects are made from and its icon.
class LootData {
  public:
    // The loot kinds. Names are parts of saved keys and values are written into saved strings, so
    // neither may ever change.
    enum class LootType : int32_t {
        Brick_1 = 0,
        Tube_1 = 1,
        Coin_1 = 2,
        Key_1 = 3,
        Bomb_1 = 4,
        Kanistr_1 = 5,
        Brick_2 = 6,
        Saw_1 = 7,
        Wrench_1 = 8,
        Battery_1 = 9,
        Izo_1 = 10,
        Tube_2 = 11,
        Screw_1 = 12,
        Brain_1 = 13,
        Brick_3 = 14,
        Tube_3 = 15,
        Izo_2 = 16,
        TubeBig_1 = 17,
        Crowbar_1 = 18,
    };
    static constexpr int32_t kLootTypeCount = 19;

    LootType lootType = LootType::Brick_1;
    // Makes a new loot object of this kind; templates are factories, so no hidden template object lies
    // in the scene.
    Prefab loot;
    // The kind's icon: a picture name of the sprite atlas.
    std::string lootSprite;

    // The member name as saved keys spell it; a value outside the enumeration gives its decimal number.
    static std::string LootTypeName(LootType lootType);
    // The kind with exactly this member name (case matters), or nothing.
    static std::optional<LootType> LootTypeFromName(std::string_view name);
    // The kind with this numeric value, or nothing.
    static std::optional<LootType> LootTypeFromValue(int64_t value);
};
