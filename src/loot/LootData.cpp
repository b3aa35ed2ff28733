/*
 * Converts loot kinds to and from their names and numbers. The name table is indexed by enum
 * value, so its order must match the enum exactly.
 */
#include "loot/LootData.h"

#include <array>

namespace {
// Indexed by value.
constexpr std::array<std::string_view, LootData::kLootTypeCount> kNames = {
    "Brick_1", "Tube_1",   "Coin_1",    "Key_1",     "Bomb_1",    "Kanistr_1", "Brick_2",
    "Saw_1",   "Wrench_1", "Battery_1", "Izo_1",     "Tube_2",    "Screw_1",   "Brain_1",
    "Brick_3", "Tube_3",   "Izo_2",     "TubeBig_1", "Crowbar_1",
};
}  // namespace

std::string LootData::LootTypeName(LootType lootType) {
    const auto value = static_cast<int32_t>(lootType);
    // The range check guards the table access: 19 lies past the last index, 18, and comes back as
    // "19".
    if (LootTypeFromValue(value))
        return std::string(kNames[static_cast<size_t>(value)]);
    return std::to_string(value);
}

std::optional<LootData::LootType> LootData::LootTypeFromName(std::string_view name) {
    for (size_t value = 0; value < kNames.size(); ++value) {
        // "Tube_2" matches at index 11 and so yields the kind with value 11.
        if (kNames[value] == name)
            return static_cast<LootType>(value);
    }
    return std::nullopt;
}

std::optional<LootData::LootType> LootData::LootTypeFromValue(int64_t value) {
    if (value < 0 || value >= kLootTypeCount)
        return std::nullopt;
    return static_cast<LootType>(value);
}
