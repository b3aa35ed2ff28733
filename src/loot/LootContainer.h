#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "loot/LootContainerData.h"
#include "loot/LootData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"

// A bag: amounts of loot by kind, without capacity, each saved under key + "_" + kind name + "_LA" as
// unsigned decimal text whenever it changes. Amounts stop at the largest unsigned 64-bit value instead
// of wrapping, and a saved amount that is not such a number loads as 0.
class LootContainer : public Component {
  public:
    static constexpr const char* kBecameRichKey = "BecameRich";

    std::string key;
    // At most one entry per kind, in the order loaded or first added; an entry stays, also at 0.
    std::vector<std::shared_ptr<LootContainerData>> lootContainerDatas;
    // Fired once the saved amounts are loaded (also when there were none).
    Notification<> onLootLoaded;
    // Fired after every add and withdrawal with the changed entry and whether its amount was saved.
    Notification<const LootContainerData&, bool> onLootChanged;

    // Inputs of the developer operation TestLoot.
    LootData::LootType testLootType = LootData::LootType::Coin_1;
    uint64_t testLootAmount = 0;
    bool testAddLoot = false;
    bool testWithdrawLoot = false;

    void Start() override;

    // Appends an entry for every catalogue kind with a saved amount other than 0, in catalogue order.
    void LoadAllLoot();
    void AddLoot(LootData::LootType lootType, uint64_t amount);
    // Lowers the kind's amount, not below 0; a kind the bag has no entry for is left alone, silently.
    void WithdrawLoot(LootData::LootType lootType, uint64_t amount, bool save);
    // True when the bag has an entry of the kind holding at least `amount`.
    bool EnoughtLoot(LootData::LootType lootType, uint64_t amount) const;
    std::shared_ptr<LootContainerData> GetContainerLootData(LootData::LootType lootType) const;
    void SaveLoot(LootData::LootType lootType, uint64_t amount);
    void SaveAllLoot();

    void TestLoot();
    // The developer grant: coins and building loot, once per save.
    void BecomeRich();

    std::string SavedKey(LootData::LootType lootType) const;

  private:
    uint64_t ReadSavedAmount(LootData::LootType lootType) const;
};
