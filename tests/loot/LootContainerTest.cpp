/*
 * Checks that a bag of amounts per kind keeps its entries, change events and saved values in step,
 * across restarts and with damaged data. Start() builds a catalogue and a bag, records the events
 * in changes and loads, and runs the frame in which the bag loads. Tests then act on the bag and
 * compare those records, Contents() and the stored text. Saved values meant for loading have to be
 * written before Start().
 */
#include "loot/LootContainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "loot/LootController.h"
#include "platform/store/PreferenceStore.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

using LootType = LootData::LootType;
constexpr uint64_t kMaxAmount = std::numeric_limits<uint64_t>::max();

struct Change {
    LootType lootType;
    uint64_t amount;
    bool saved;
    std::string storedThen;  // the entry's saved value while the listeners ran

    bool operator==(const Change&) const = default;
};

// A catalogue and a bag with the key "bag" in a scene, saving into a real store file. Restart() closes
// the store, opens it again and rebuilds the scene, as a new run of the game would.
class LootContainerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PreferenceStore::Open(save.File("save.db"));
    }

    void TearDown() override {
        // The scene goes down before the store closes, so the bag does not outlive the store it
        // saves to.
        SceneFixture::TearDown();
        PreferenceStore::Close();
    }

    // The catalogue decides which saved kinds the bag loads and in what order; a saved kind it
    // lacks stays in the store unread.
    void Start(std::vector<LootType> catalogue = {LootType::Izo_1, LootType::Coin_1, LootType::Brick_2,
                                                  LootType::Tube_2, LootType::TubeBig_1}) {
        Build([catalogue](Scene& built) {
            auto* controller = built.CreateObject("LootController")->AddComponent<LootController>();
            for (LootType kind : catalogue)
                controller->lootDatas.push_back({kind, {}, "loot"});
            built.CreateObject("Bag")->AddComponent<LootContainer>()->key = "bag";
        });
        bag = scene->Find("Bag")->GetComponent<LootContainer>();
        // The listeners are added between building and the first frame, because the load event
        // fires in that frame; subscribing after it would leave loads at 0.
        bag->onLootLoaded.Subscribe([this] { ++loads; });
        bag->onLootChanged.Subscribe([this](const LootContainerData& entry, bool saved) {
            // Reads the store from inside the event, which shows whether the save came before the
            // call.
            changes.push_back({entry.lootType, entry.amount, saved,
                               PreferenceStore::GetString(bag->SavedKey(entry.lootType), "absent")});
        });
        RunFrames(1);
    }

    void Restart(std::vector<LootType> catalogue = {LootType::Izo_1, LootType::Coin_1, LootType::Brick_2,
                                                    LootType::Tube_2, LootType::TubeBig_1}) {
        // From here until Start() looks it up again, bag points into a destroyed scene. The
        // records are cleared to count the new run alone.
        scene.reset();
        PreferenceStore::Close();
        PreferenceStore::Open(save.File("save.db"));
        changes.clear();
        loads = 0;
        Start(std::move(catalogue));
    }

    // Keeps the bag's own order and includes entries at zero, which tells a kind that ran out from
    // one never held.
    std::vector<std::pair<LootType, uint64_t>> Contents() const {
        std::vector<std::pair<LootType, uint64_t>> contents;
        for (const auto& entry : bag->lootContainerDatas)
            contents.emplace_back(entry->lootType, entry->amount);
        return contents;
    }

    TempDir save;
    LootContainer* bag = nullptr;
    std::vector<Change> changes;
    int loads = 0;
};

TEST_F(LootContainerTest, SavesEachAmountAsDecimalTextUnderItsKey) {
    Start();
    bag->AddLoot(LootType::Coin_1, 250);
    bag->AddLoot(LootType::TubeBig_1, 7);
    bag->AddLoot(LootType::Coin_1, 5);
    bag->WithdrawLoot(LootType::TubeBig_1, 2, true);
    PreferenceStore::Close();

    PreferenceStore::Open(save.File("save.db"));
    EXPECT_EQ(PreferenceStore::Entries(), (std::vector<StoreEntry>{{"bag_Coin_1_LA", "string", "255"},
                                                                   {"bag_TubeBig_1_LA", "string", "5"}}));
}

TEST_F(LootContainerTest, RestartRestoresAmountsInCatalogueOrderAndSkipsZeros) {
    Start();
    bag->AddLoot(LootType::Tube_2, 3);
    bag->AddLoot(LootType::Coin_1, 40);
    bag->AddLoot(LootType::Izo_1, 9);
    // Izo_1 is back at 0 and so gets no entry at the next load. Tube_2 was added before Coin_1,
    // yet comes after it once the catalogue sets the order.
    bag->WithdrawLoot(LootType::Izo_1, 9, true);

    Restart();
    EXPECT_EQ(Contents(),
              (std::vector<std::pair<LootType, uint64_t>>{{LootType::Coin_1, 40}, {LootType::Tube_2, 3}}));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(bag->GetContainerLootData(LootType::Izo_1));
}

TEST_F(LootContainerTest, KindsMissingFromTheCatalogueAreNotLoaded) {
    Start();
    bag->AddLoot(LootType::Coin_1, 4);
    bag->AddLoot(LootType::Brick_2, 6);
    Restart({LootType::Brick_2});
    EXPECT_EQ(Contents(), (std::vector<std::pair<LootType, uint64_t>>{{LootType::Brick_2, 6}}));
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "4") << "the saved amount stays";
}

TEST_F(LootContainerTest, LoadEventFiresOnceAlsoForAnEmptyStore) {
    Start();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(bag->lootContainerDatas.empty());
    RunFrames(3);
    EXPECT_EQ(loads, 1);
}

TEST_F(LootContainerTest, ChangeEventsComeAfterTheStoreWithTheNewAmount) {
    Start();
    bag->AddLoot(LootType::Coin_1, 10);
    // Not saved, so the event reports 6 while the store still says 10. The saved withdrawal after
    // it writes 5, which covers both steps.
    bag->WithdrawLoot(LootType::Coin_1, 4, false);
    bag->WithdrawLoot(LootType::Coin_1, 1, true);
    EXPECT_EQ(changes, (std::vector<Change>{{LootType::Coin_1, 10, true, "10"},
                                            {LootType::Coin_1, 6, false, "10"},
                                            {LootType::Coin_1, 5, true, "5"}}));
}

TEST_F(LootContainerTest, WithdrawingStopsAtZeroAndUnknownKindsChangeNothing) {
    Start();
    bag->AddLoot(LootType::Coin_1, 3);
    changes.clear();
    bag->WithdrawLoot(LootType::Coin_1, 5, true);
    // A kind with no entry gets no entry, event or key from a withdrawal. Taking 5 from 3 does
    // count as a change and leaves 0 instead of wrapping the unsigned amount.
    bag->WithdrawLoot(LootType::Izo_1, 1, true);
    EXPECT_EQ(changes, (std::vector<Change>{{LootType::Coin_1, 0, true, "0"}}));
    EXPECT_EQ(Contents(), (std::vector<std::pair<LootType, uint64_t>>{{LootType::Coin_1, 0}}));
    EXPECT_FALSE(PreferenceStore::HasKey("bag_Izo_1_LA"));
}

TEST_F(LootContainerTest, EnoughLootNeedsAnEntry) {
    Start();
    // Without an entry the answer is no even for an amount of 0. Once 2 of 2 are withdrawn the
    // entry remains at 0, and the same question gets a yes.
    EXPECT_FALSE(bag->EnoughtLoot(LootType::Coin_1, 0));
    bag->AddLoot(LootType::Coin_1, 2);
    EXPECT_TRUE(bag->EnoughtLoot(LootType::Coin_1, 2));
    EXPECT_FALSE(bag->EnoughtLoot(LootType::Coin_1, 3));
    bag->WithdrawLoot(LootType::Coin_1, 2, true);
    EXPECT_TRUE(bag->EnoughtLoot(LootType::Coin_1, 0));
}

TEST_F(LootContainerTest, EntriesKeepTheirIdentityAndNewKindsGoLast) {
    Start();
    bag->AddLoot(LootType::Tube_2, 1);
    const std::shared_ptr<LootContainerData> tubes = bag->GetContainerLootData(LootType::Tube_2);
    bag->AddLoot(LootType::Izo_1, 1);
    bag->WithdrawLoot(LootType::Tube_2, 1, true);
    bag->AddLoot(LootType::Tube_2, 8);
    // Reaching zero does not remove an entry, so a pointer taken earlier still sees the later 8,
    // and the kind keeps its place ahead of Izo_1.
    EXPECT_EQ(bag->GetContainerLootData(LootType::Tube_2), tubes);
    EXPECT_EQ(tubes->amount, 8u);
    EXPECT_EQ(Contents(),
              (std::vector<std::pair<LootType, uint64_t>>{{LootType::Tube_2, 8}, {LootType::Izo_1, 1}}));
}

TEST_F(LootContainerTest, AddingSaturatesAtTheLargestAmountInsteadOfWrapping) {
    Start();
    // One below the limit, so that adding 5 would wrap round to 3 in plain unsigned arithmetic.
    // The third add starts from the limit itself.
    bag->AddLoot(LootType::Coin_1, kMaxAmount - 1);
    bag->AddLoot(LootType::Coin_1, 5);
    bag->AddLoot(LootType::Coin_1, kMaxAmount);
    EXPECT_EQ(bag->GetContainerLootData(LootType::Coin_1)->amount, kMaxAmount);
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "18446744073709551615");
    Restart();
    EXPECT_EQ(Contents(), (std::vector<std::pair<LootType, uint64_t>>{{LootType::Coin_1, kMaxAmount}}));
}

struct DamagedCase {
    const char* name;
    const char* stored;
};

class LootContainerDamaged : public LootContainerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(LootContainerDamaged, SavedValueCountsAsZeroAndTheRestLoads) {
    PreferenceStore::SetString("bag_Coin_1_LA", GetParam().stored);
    PreferenceStore::SetString("bag_Tube_2_LA", "12");
    Start();
    EXPECT_EQ(Contents(), (std::vector<std::pair<LootType, uint64_t>>{{LootType::Tube_2, 12}}));
    EXPECT_EQ(loads, 1);
    // The damaged amount counts as 0, so the sum is 3, and saving it replaces the bad text.
    bag->AddLoot(LootType::Coin_1, 3);
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "3");
}

// The whole text has to be plain digits that fit 64 unsigned bits. No part of it is used on its
// own: 12x does not load as 12. 18446744073709551616 is one above the largest amount.
INSTANTIATE_TEST_SUITE_P(Cases, LootContainerDamaged,
                         ::testing::Values(DamagedCase{"Letters", "lots"}, DamagedCase{"Negative", "-5"},
                                           DamagedCase{"BeyondSixtyFourBits", "18446744073709551616"},
                                           DamagedCase{"Empty", ""}, DamagedCase{"LeadingSpace", " 12"},
                                           DamagedCase{"TrailingText", "12x"}, DamagedCase{"Exponent", "1e3"},
                                           DamagedCase{"Fraction", "4.5"}, DamagedCase{"PlusSign", "+7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootContainerTest, AnAmountSavedAsAnotherTypeCountsAsZero) {
    PreferenceStore::SetInt("bag_Coin_1_LA", 70);
    Start();
    EXPECT_TRUE(bag->lootContainerDatas.empty());
}

TEST_F(LootContainerTest, BecomeRichGrantsOncePerSave) {
    Start();
    bag->BecomeRich();
    // A second grant would make 160000 coins. The mark that prevents it is kept in the store, so
    // the call after the restart adds nothing either.
    bag->BecomeRich();
    EXPECT_EQ(PreferenceStore::GetInt("BecameRich"), 1);
    EXPECT_EQ(Contents(), (std::vector<std::pair<LootType, uint64_t>>{{LootType::Coin_1, 80000},
                                                                      {LootType::Izo_1, 5000},
                                                                      {LootType::Brick_2, 1000},
                                                                      {LootType::Tube_2, 1000}}));
    Restart();
    bag->BecomeRich();
    EXPECT_EQ(bag->GetContainerLootData(LootType::Coin_1)->amount, 80000u);
}

TEST_F(LootContainerTest, TestLootAddsOrWithdrawsOnceAndClearsItsFlag) {
    Start();
    bag->testLootType = LootType::Brick_2;
    bag->testLootAmount = 30;
    bag->testAddLoot = true;
    bag->TestLoot();
    // The first call cleared the flag, so this one does nothing: the bag stays at 30, and
    // withdrawing 12 later gives 18.
    bag->TestLoot();
    EXPECT_FALSE(bag->testAddLoot);
    bag->testLootAmount = 12;
    bag->testWithdrawLoot = true;
    bag->TestLoot();
    EXPECT_FALSE(bag->testWithdrawLoot);
    EXPECT_EQ(changes, (std::vector<Change>{{LootType::Brick_2, 30, true, "30"},
                                            {LootType::Brick_2, 18, true, "18"}}));
}

TEST_F(LootContainerTest, SaveAllLootWritesEveryEntry) {
    Start();
    bag->AddLoot(LootType::Coin_1, 6);
    // Not saved, so the store says 6 until SaveAllLoot() writes 4.
    bag->WithdrawLoot(LootType::Coin_1, 2, false);
    bag->AddLoot(LootType::Izo_1, 1);
    bag->SaveAllLoot();
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "4");
    EXPECT_EQ(PreferenceStore::GetString("bag_Izo_1_LA"), "1");
}

}  // namespace
