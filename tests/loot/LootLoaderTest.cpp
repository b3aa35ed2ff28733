/*
 * Checks how loot lying in a world is kept in the preference store and laid out again. SaveLoot
 * hands out an id and appends a record, RemoveLootWithID takes one away, and Init turns the stored
 * records back into loot objects. Each world has its own string of records, joined by a bar, while
 * the last id handed out is stored under a separate counter key. Tests seed the store before
 * calling Init, or skip Init to check that saving copes without it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "loot/LootSceneFixture.h"

namespace {

class LootLoaderTest : public LootSceneFixture {
  protected:
    static constexpr const char* kYardKey = "SavedLootData Yard";

    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot();
    }

    // SaveLoot returns the id through its last argument. Starting at -1 makes a save that assigns
    // none visible.
    int32_t Saved(LootType kind, glm::vec3 position) {
        int32_t id = -1;
        loader->SaveLoot(kind, position, id);
        return id;
    }
};

TEST_F(LootLoaderTest, FirstSavedObjectOfAFreshInstallGetsIdZeroAndTheRecordString) {
    EXPECT_EQ(Saved(LootType::Coin_1, {1.5f, 0.0f, -4.25f}), 0);
    // The counter holds the last id handed out, not the next one, so it reads 0 after the first
    // save. The fallback of -1 tells a missing counter from that 0.
    EXPECT_EQ(PreferenceStore::GetInt(LootLoader::kSavedLootIDCounterKey, -1), 0);
    EXPECT_EQ(Saved(LootType::Brain_1, {10.0f, 0.5f, 2.0f}), 1);
    // A record is the id, the number of the loot kind and the three coordinates, separated by
    // spaces.
    EXPECT_EQ(PreferenceStore::GetString(kYardKey), "0 2 1.5 0 -4.25|1 13 10 0.5 2");
}

TEST_F(LootLoaderTest, RemovingAnIdTakesOnlyItsRecordAndKeepsTheOrder) {
    Saved(LootType::Coin_1, {1.0f, 0.0f, 0.0f});
    Saved(LootType::Brick_1, {2.0f, 0.0f, 0.0f});
    Saved(LootType::Key_1, {3.0f, 0.0f, 0.0f});
    loader->RemoveLootWithID(1);
    EXPECT_EQ(PreferenceStore::GetString(kYardKey), "0 2 1 0 0|2 3 3 0 0");
    // No record has the id 7, so the call must leave the other two in place.
    loader->RemoveLootWithID(7);
    EXPECT_EQ(loader->savedLootDatas.size(), 2u);
    loader->RemoveLootWithID(0);
    loader->RemoveLootWithID(2);
    EXPECT_TRUE(PreferenceStore::HasKey(kYardKey));
    EXPECT_EQ(PreferenceStore::GetString(kYardKey), "")
        << "the last collected object leaves the empty string";
}

TEST_F(LootLoaderTest, InitLaysOutTheWorldsRecordsWithAmountOneAndLeavesOtherWorldsAlone) {
    // The middle record cannot be read. It must not stop the record after it from loading.
    PreferenceStore::SetString(kYardKey, "3 2 1.5 0 -4.25|bad record|7 0 10 0.5 2");
    PreferenceStore::SetString("SavedLootData Dock", "4 2 0 0 0");
    loader->Init();
    ASSERT_EQ(loader->savedLootDatas.size(), 2u) << "a record that does not read is left out";
    std::vector<Loot*> laid;
    for (const auto& child : drops->gameObject->children())
        laid.push_back(child->GetComponent<Loot>());
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[0]->lootType, LootType::Coin_1);
    EXPECT_EQ(laid[0]->transform().position(), glm::vec3(1.5f, 0.0f, -4.25f));
    EXPECT_EQ(laid[0]->savedID, 3);
    EXPECT_TRUE(laid[0]->isFromSaved);
    EXPECT_EQ(laid[1]->lootType, LootType::Brick_1);
    EXPECT_EQ(laid[1]->amount, 1);
    EXPECT_TRUE(CanBePickedUp(*laid[1]));
    // The loaded ids are 3 and 7, but no counter was stored, so numbering starts at 0, which no
    // record uses.
    EXPECT_EQ(Saved(LootType::Coin_1, {0.0f, 0.0f, 0.0f}), 0) << "the counter is separate from the records";
    EXPECT_EQ(PreferenceStore::GetString("SavedLootData Dock"), "4 2 0 0 0");
}

// A counter that has run out or reads as damaged hands out the smallest id the world's records leave
// free; the records hold 0, 1 and 3.
class LootLoaderCounterTest : public LootLoaderTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(LootLoaderCounterTest, AnExhaustedOrDamagedCounterGivesTheSmallestFreeId) {
    PreferenceStore::SetString(kYardKey, "0 2 1 0 0|1 2 2 0 0|3 2 3 0 0");
    PreferenceStore::SetInt(LootLoader::kSavedLootIDCounterKey, GetParam());
    loader->Init();
    EXPECT_EQ(Saved(LootType::Coin_1, {4.0f, 0.0f, 0.0f}), 2);
    EXPECT_EQ(Saved(LootType::Coin_1, {5.0f, 0.0f, 0.0f}), 4) << "3 is taken, so the next free one";
    EXPECT_EQ(PreferenceStore::GetInt(LootLoader::kSavedLootIDCounterKey), 4);
}

// The largest integer cannot be counted up and -7 is no valid id. A counter of 0 is valid but
// stale: its successor 1 is taken, so it also leads to 2.
INSTANTIATE_TEST_SUITE_P(Counters, LootLoaderCounterTest,
                         ::testing::Values(std::numeric_limits<int32_t>::max(), -7, 0));

TEST_F(LootLoaderTest, SavingBeforeInitKeepsTheStoredRecords) {
    PreferenceStore::SetString(kYardKey, "3 2 1 0 0");
    PreferenceStore::SetInt(LootLoader::kSavedLootIDCounterKey, 3);
    // The counter follows on from 3 to 4, and the stored record has to be read in before the new
    // one is appended, or writing the string back would lose it.
    EXPECT_EQ(Saved(LootType::Brick_1, {2.0f, 0.0f, 0.0f}), 4);
    EXPECT_EQ(PreferenceStore::GetString(kYardKey), "3 2 1 0 0|4 0 2 0 0");
    EXPECT_TRUE(drops->gameObject->children().empty()) << "only Init lays the records out";
}

TEST_F(LootLoaderTest, CollectingALoadedObjectRemovesItsRecord) {
    PreferenceStore::SetString(kYardKey, "3 2 1 0 0|5 2 2 0 0");
    loader->Init();
    Transform* target = &scene->CreateObject("target")->transform;
    for (const auto& child : drops->gameObject->children()) {
        auto* loot = child->GetComponent<Loot>();
        if (loot->savedID == 3)
            loot->PlayerCollect(target, {});
    }
    // Forty frames outlast the 0.5 s pick-up flight.
    RunFrames(40);
    EXPECT_EQ(PreferenceStore::GetString(kYardKey), "5 2 2 0 0");
}

}  // namespace
