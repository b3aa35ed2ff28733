/*
 * Keeps a running amount per loot kind, with kUnlimited as a ceiling that Pay leaves alone. Add
 * and AddExchange hand over to AddUnlimited once a source is unlimited, and that spreads the state
 * along the exchanges. FirstShort only checks and Pay subtracts without checking, so Pay belongs
 * after a null result.
 */
#include "scene/LootBudget.h"

#include <map>

void LootBudget::Add(LootData::LootType kind, int64_t amount) {
    int64_t& available = amounts_[Index(kind)];
    // Compares with the room left up to the ceiling, because adding first could overflow.
    available = amount >= kUnlimited - available ? kUnlimited : available + amount;
    if (available == kUnlimited)
        AddUnlimited(kind);
}

void LootBudget::AddUnlimited(LootData::LootType kind) {
    std::vector<LootData::LootType> grown = {kind};
    while (!grown.empty()) {
        const LootData::LootType source = grown.back();
        grown.pop_back();
        amounts_[Index(source)] = kUnlimited;
        for (const Exchange& exchange : exchanges_) {
            // Skipping kinds that are already unlimited ends the walk when two kinds exchange into
            // each other.
            if (exchange.from == source && Available(exchange.to) != kUnlimited)
                grown.push_back(exchange.to);
        }
    }
}

void LootBudget::AddExchange(LootData::LootType from, LootData::LootType to) {
    exchanges_.push_back({from, to});
    if (Available(from) == kUnlimited)
        AddUnlimited(to);
}

// Requirements of one kind add up: two of 5 coins need 10.
const LootRequirementContent* LootBudget::FirstShort(
    const std::vector<LootRequirementContent>& requirements) const {
    std::map<LootData::LootType, int64_t> asked;
    for (const LootRequirementContent& requirement : requirements) {
        asked[requirement.lootType] += requirement.amount;
        // With 8 available, two requirements of 5 reach 5 and then 10, so the second is returned.
        if (asked[requirement.lootType] > Available(requirement.lootType))
            return &requirement;
    }
    return nullptr;
}

void LootBudget::Pay(const std::vector<LootRequirementContent>& requirements) {
    for (const LootRequirementContent& requirement : requirements) {
        int64_t& available = amounts_[Index(requirement.lootType)];
        if (available != kUnlimited)
            available -= requirement.amount;
    }
}
