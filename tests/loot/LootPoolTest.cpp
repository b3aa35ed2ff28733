/*
 * Checks how LootDropController pools loot objects: one queue per loot type, a new prefab copy
 * when that queue has nothing to give, and reuse otherwise. Objects leave through SpawnLoot and
 * come back through DisableAndEnqueueToPool or EnqueueLoot. The fixture's prefabCalls tells the
 * two outcomes apart, since it rises by one for a new copy and stays put for a reused object. The
 * scene starts without pools, so the counts and the order of kinds() follow from the calls in the
 * test alone.
 */
#include <gtest/gtest.h>

#include "loot/LootSceneFixture.h"
#include "loot/SingleLootSpawner.h"

namespace {

class LootPoolTest : public LootSceneFixture {
  protected:
    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot();
    }

    // Hands back the same pointer so that a spawn and its return fit in one expression. Pooling
    // hides the object without destroying it, so a test may go on comparing the pointer.
    Loot* Returned(Loot* loot) {
        loot->DisableAndEnqueueToPool();
        return loot;
    }
};

TEST_F(LootPoolTest, FirstSpawnOfAKindMakesItsPoolAndACopy) {
    Loot* coin = drops->SpawnLoot(LootType::Coin_1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(prefabCalls, 1);
    EXPECT_EQ(coin->lootType, LootType::Coin_1);
    EXPECT_EQ(coin->transform().parent(), &drops->transform());
    ASSERT_EQ(drops->lootDropObjectsPool.kinds().size(), 1u);
    EXPECT_EQ(drops->lootDropObjectsPool.kinds()[0], LootType::Coin_1);
    EXPECT_EQ(drops->lootDropObjectsPool.lastUsedKind(), drops->lootDropObjectsPool.kinds()[0]);
    EXPECT_FALSE(coin->gameObject->activeSelf()) << "a new copy waits hidden until it is started";
}

TEST_F(LootPoolTest, WhileEveryObjectIsInUseEachSpawnMakesACopy) {
    Loot* first = drops->SpawnLoot(LootType::Coin_1);
    Loot* second = drops->SpawnLoot(LootType::Coin_1);
    Loot* third = drops->SpawnLoot(LootType::Coin_1);
    EXPECT_EQ(prefabCalls, 3);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(drops->lootDropObjectsPool.kinds().size(), 1u);
}

TEST_F(LootPoolTest, ReturnedObjectsAreHandedOutOldestFirstBeforeAnyNewCopy) {
    Loot* a = drops->SpawnLoot(LootType::Coin_1);
    Loot* b = drops->SpawnLoot(LootType::Coin_1);
    Loot* c = drops->SpawnLoot(LootType::Coin_1);
    Returned(c);
    Returned(a);
    // The queue holds c, then a, in the order of their return. b is still in use, so after these
    // two spawns the queue is empty and the next one has to copy again.
    EXPECT_EQ(drops->SpawnLoot(LootType::Coin_1), c);
    EXPECT_EQ(drops->SpawnLoot(LootType::Coin_1), a);
    EXPECT_EQ(prefabCalls, 3) << "no copy while the queue held one";
    Loot* made = drops->SpawnLoot(LootType::Coin_1);
    EXPECT_NE(made, b);
    EXPECT_EQ(prefabCalls, 4);
}

TEST_F(LootPoolTest, KindsKeepSeparatePoolsAndTheLastUsedOneIsTriedFirst) {
    Returned(drops->SpawnLoot(LootType::Coin_1));
    Loot* brick = Returned(drops->SpawnLoot(LootType::Brick_1));
    ASSERT_EQ(drops->lootDropObjectsPool.kinds().size(), 2u);
    EXPECT_EQ(drops->lootDropObjectsPool.lastUsedKind(), LootType::Brick_1);
    Loot* coin = drops->SpawnLoot(LootType::Coin_1);
    EXPECT_EQ(coin->lootType, LootType::Coin_1);
    // Coin_1 made its pool first and so is kinds()[0]; the spawn above moved the last-used mark
    // from Brick_1 back to it.
    EXPECT_EQ(drops->lootDropObjectsPool.lastUsedKind(), drops->lootDropObjectsPool.kinds()[0]);
    EXPECT_EQ(drops->SpawnLoot(LootType::Brick_1), brick);
    EXPECT_EQ(prefabCalls, 2);
}

TEST_F(LootPoolTest, AnObjectReturnedForAKindWithoutPoolStartsThatPool) {
    // SpawnNewLoot copies the template without creating a pool, so EnqueueLoot has to start one
    // for this kind.
    Loot* made = drops->SpawnNewLoot(LootType::Brick_1);
    ASSERT_TRUE(drops->lootDropObjectsPool.kinds().empty());
    drops->EnqueueLoot(made);
    ASSERT_EQ(drops->lootDropObjectsPool.kinds().size(), 1u);
    EXPECT_EQ(drops->SpawnLoot(LootType::Brick_1), made);
    EXPECT_EQ(prefabCalls, 1);
}

TEST_F(LootPoolTest, AKindWithoutTemplateGivesNoObject) {
    // Saw_1 is not among the fixture's Kinds(), so there is no template to copy.
    EXPECT_EQ(drops->SpawnLoot(LootType::Saw_1), nullptr);
    EXPECT_EQ(prefabCalls, 0);
}

TEST_F(LootPoolTest, AReturnedObjectLeavesItsSpawnerAndTheSpawnersOverride) {
    auto* spawner = scene->CreateObject("spawner")->AddComponent<SingleLootSpawner>();
    spawner->lootType = LootType::Coin_1;
    spawner->overriDeLootSettings = true;
    spawner->lootSettings = {9.0f, false, true};
    spawner->SpawnLoot();
    // Stays in use, so that placed is the one object in the queue after its return.
    Loot* coin = drops->SpawnLoot(LootType::Coin_1);
    ASSERT_EQ(prefabCalls, 2);
    Loot* placed = spawner->gameObject->GetComponentInChildren<Loot>();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->lootSettings.isQuestLoot);

    Returned(placed);
    EXPECT_EQ(placed->transform().parent(), &drops->transform()) << "hiding the spawner cannot reach it now";
    EXPECT_EQ(placed->lootSettings.collectMinRadius, kCoinCollectRadius);
    EXPECT_FALSE(placed->lootSettings.isQuestLoot);
    // If placed were still a child of the spawner, this would keep activeInHierarchy false even
    // after SingleSpawn.
    spawner->gameObject->SetActive(false);
    Loot* reused = drops->SpawnLoot(LootType::Coin_1);
    EXPECT_EQ(reused, placed);
    reused->SingleSpawn({3.0f, 0.0f, 0.0f}, nullptr, false);
    EXPECT_TRUE(reused->gameObject->activeInHierarchy());
    EXPECT_NE(coin, reused);
}

}  // namespace
