/*
 * Keeps a list of loot entries and mirrors it into PreferenceStore, one text value per kind. Start
 * fills the list from the kinds in LootController's catalogue, then announces the load. Changes go
 * through AddLoot and WithdrawLoot, which find the entry with GetContainerLootData, alter it in
 * place, save it and then notify listeners. Since entries are handed out as shared pointers,
 * holders of one see later changes without asking again.
 */
#include "loot/LootContainer.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

#include "loot/LootController.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr uint64_t kMaxAmount = std::numeric_limits<uint64_t>::max();

// Compares with the room left, because amount + added could already have wrapped: 5 below the
// maximum, adding 10 exceeds the room of 5 and gives the maximum.
uint64_t SaturatingAdd(uint64_t amount, uint64_t added) {
    return added > kMaxAmount - amount ? kMaxAmount : amount + added;
}

// A saved amount as SaveLoot writes it: unsigned decimal digits only, within 64 bits.
std::optional<uint64_t> ParseSavedAmount(std::string_view text) {
    uint64_t amount = 0;
    const char* end = text.data() + text.size();
    // from_chars takes neither signs nor spaces, and reports values beyond 64 bits as out of range.
    const auto [stop, error] = std::from_chars(text.data(), end, amount);
    // Text such as "12a" parses as 12 but stops before the end, so it is rejected too; empty text
    // is a parse error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return amount;
}
}  // namespace

void LootContainer::Start() {
    LoadAllLoot();
}

void LootContainer::LoadAllLoot() {
    if (LootController::instance) {
        for (const LootData& entry : LootController::instance->lootDatas) {
            const uint64_t amount = ReadSavedAmount(entry.lootType);
            // A kind saved as 0 gets no entry, so it looks the same as one never owned until
            // AddLoot creates it.
            if (amount != 0)
                lootContainerDatas.push_back(
                    std::make_shared<LootContainerData>(LootContainerData{entry.lootType, amount}));
        }
    }
    // Outside the catalogue check, so listeners waiting for the load are also released when there
    // is no controller.
    onLootLoaded.Invoke();
}

void LootContainer::AddLoot(LootData::LootType lootType, uint64_t amount) {
    std::shared_ptr<LootContainerData> entry = GetContainerLootData(lootType);
    if (entry) {
        entry->amount = SaturatingAdd(entry->amount, amount);
    } else {
        entry = std::make_shared<LootContainerData>(LootContainerData{lootType, amount});
        lootContainerDatas.push_back(entry);
    }
    // Saved before the event, so a listener that reads the store already finds the new amount.
    SaveLoot(lootType, entry->amount);
    onLootChanged.Invoke(*entry, true);
}

void LootContainer::WithdrawLoot(LootData::LootType lootType, uint64_t amount, bool save) {
    const std::shared_ptr<LootContainerData> entry = GetContainerLootData(lootType);
    if (!entry)
        return;
    // Withdrawing 50 from 30 subtracts 30 and leaves 0; a plain unsigned subtraction would wrap to
    // a huge amount.
    entry->amount -= std::min(entry->amount, amount);
    if (save)
        SaveLoot(lootType, entry->amount);
    // With save false the store keeps the older amount until a later save of this kind.
    onLootChanged.Invoke(*entry, save);
}

bool LootContainer::EnoughtLoot(LootData::LootType lootType, uint64_t amount) const {
    const std::shared_ptr<LootContainerData> entry = GetContainerLootData(lootType);
    return entry && entry->amount >= amount;
}

std::shared_ptr<LootContainerData> LootContainer::GetContainerLootData(LootData::LootType lootType) const {
    for (const auto& entry : lootContainerDatas) {
        if (entry->lootType == lootType)
            return entry;
    }
    return nullptr;
}

void LootContainer::SaveLoot(LootData::LootType lootType, uint64_t amount) {
    PreferenceStore::SetString(SavedKey(lootType), std::to_string(amount));
}

void LootContainer::SaveAllLoot() {
    for (const auto& entry : lootContainerDatas)
        SaveLoot(entry->lootType, entry->amount);
}

void LootContainer::TestLoot() {
    // Each flag is cleared as it is served; with both set, the add runs now and the withdrawal on
    // the next call.
    if (testAddLoot) {
        testAddLoot = false;
        AddLoot(testLootType, testLootAmount);
    } else if (testWithdrawLoot) {
        testWithdrawLoot = false;
        WithdrawLoot(testLootType, testLootAmount, true);
    }
}

void LootContainer::BecomeRich() {
    if (PreferenceStore::GetInt(kBecameRichKey, 0) != 0)
        return;
    // The flag's key lacks the bag's own key, so one grant counts for all bags sharing the store.
    PreferenceStore::SetInt(kBecameRichKey, 1);
    AddLoot(LootData::LootType::Coin_1, 80000);
    AddLoot(LootData::LootType::Izo_1, 5000);
    AddLoot(LootData::LootType::Brick_2, 1000);
    AddLoot(LootData::LootType::Tube_2, 1000);
}

std::string LootContainer::SavedKey(LootData::LootType lootType) const {
    return key + "_" + LootData::LootTypeName(lootType) + "_LA";
}

uint64_t LootContainer::ReadSavedAmount(LootData::LootType lootType) const {
    const std::string savedKey = SavedKey(lootType);
    const std::optional<uint64_t> amount = ParseSavedAmount(PreferenceStore::GetString(savedKey, "0"));
    if (!amount) {
        std::cerr << "brickhaul: the saved amount under \"" << savedKey
                  << "\" is not an unsigned 64-bit decimal number; it counts as 0\n";
        return 0;
    }
    return *amount;
}
