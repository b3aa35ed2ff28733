#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "loot/LootData.h"
#include "scene/WorldContent.h"

// The loot a player can have gathered at some point of a world, kind by kind, for proving that every
// opener can be paid. Laid loot adds its amount once; a source that keeps giving (an enemy's drops, a
// refilling chest) makes its kind unlimited; an exchange makes its product unlimited once its source is.
class LootBudget {
  public:
    static constexpr int64_t kUnlimited = INT64_MAX;

    void Add(LootData::LootType kind, int64_t amount);
    void AddUnlimited(LootData::LootType kind);
    void AddExchange(LootData::LootType from, LootData::LootType to);

    int64_t Available(LootData::LootType kind) const { return amounts_[Index(kind)]; }
    // The first requirement that cannot be paid from what is available, or null.
    const LootRequirementContent* FirstShort(const std::vector<LootRequirementContent>& requirements) const;
    void Pay(const std::vector<LootRequirementContent>& requirements);

  private:
    struct Exchange {
        LootData::LootType from;
        LootData::LootType to;
    };

    static size_t Index(LootData::LootType kind) { return static_cast<size_t>(kind); }

    std::array<int64_t, LootData::kLootTypeCount> amounts_{};
    std::vector<Exchange> exchanges_;
};
