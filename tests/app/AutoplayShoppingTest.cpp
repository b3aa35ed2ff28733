/*
 * Checks what the bot decides to buy in a shop and that buying takes effect. The choice is read
 * from UpgradeToBuy and HatToBuy, which give the next purchase or null; the purchase itself goes
 * through the open panel, so OpenThrough comes before BuyHere, and frames are run after each
 * before levels and coins are read.
 */
#include <gtest/gtest.h>

#include "app/AutoplayShopping.h"
#include "loot/LootDropArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "upgrades/ShopSceneFixture.h"
#include "upgrades/UpgradeUIInstance.h"

namespace {

class AutoplayShoppingTest : public ShopSceneFixture {
  protected:
    // The bot stands on a shop's spot and its panel has opened.
    void OpenThrough(UpgradeUIType type) {
        auto* spot = scene->CreateObject("Spot")->AddComponent<UpgradeUIInstance>();
        spot->upgradeUIType = type;
        spot->SetActiveUI(true);
        RunFrames(5);
    }
    static void BuyHere() { AutoplayShopping::BuyFromOpenPanel(glm::vec3(0.0f), 100.0f); }

    // A drop area showing near the shop that still asks for `coins`.
    void AddDropAreaAsking(int32_t coins) {
        GameObject* area = scene->CreateObject("DropArea");
        area->tag = LootDropArea::kTag;
        auto* trigger = area->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({2.0f, 1.0f, 2.0f});
        auto* drop = area->AddComponent<LootDropArea>();
        drop->key = "area";
        drop->reqLootDatas.emplace_back().lootType = LootType::Coin_1;
        drop->reqLootDatas.back().reqAmount = coins;
        // The area joins a scene that is already running, so its collider is synced and a frame
        // run before the caller asks what to buy.
        Physics::SyncTransforms();
        RunFrames(1);
    }
};

TEST_F(AutoplayShoppingTest, BuysTheNextWeaponLevelTheBagPaysAndTheWorldAllows) {
    BuildAndStart(75);
    ASSERT_EQ(AutoplayShopping::UpgradeToBuy(glm::vec3(0.0f), 100.0f), &Gun())
        << "both are paid for; the gun (20) comes first";
    OpenThrough(UpgradeUIType::Weapons);
    BuyHere();
    RunFrames(2);
    EXPECT_EQ(Gun().level, 2);
    EXPECT_EQ(AutoplayShopping::UpgradeToBuy(glm::vec3(0.0f), 100.0f), &Smg())
        << "the gun is held back at 2 in this world";
    BuyHere();
    RunFrames(2);
    EXPECT_EQ(Smg().level, 1);
    // The gun's 20 and the other weapon's 50 have come off the 75.
    EXPECT_EQ(Coins(), 5u);
    EXPECT_EQ(AutoplayShopping::UpgradeToBuy(glm::vec3(0.0f), 100.0f), nullptr);
}

// 75 coins in the bag and the gun's next level at 20: the bot buys it only from what the showing drop
// area leaves over, so that shopping never holds the next room up.
class AutoplayShoppingBesideADropArea : public AutoplayShoppingTest,
                                        public ::testing::WithParamInterface<std::pair<int32_t, bool>> {};

TEST_P(AutoplayShoppingBesideADropArea, BuysAWeaponLevelOnlyFromTheCoinsTheAreaLeavesOver) {
    const auto [asked, buys] = GetParam();
    BuildAndStart(75);
    AddDropAreaAsking(asked);
    EXPECT_EQ(AutoplayShopping::UpgradeToBuy(glm::vec3(0.0f), 100.0f), buys ? &Gun() : nullptr)
        << asked << " coins asked";
}

// The edge lies at 55: of 75 coins that leaves 20, just the gun's price, while 56 leaves 19.
// Asking 0 puts an area there that holds nothing back.
INSTANTIATE_TEST_SUITE_P(CoinsAsked, AutoplayShoppingBesideADropArea,
                         ::testing::Values(std::pair{0, true}, std::pair{55, true}, std::pair{56, false},
                                           std::pair{75, false}));

TEST_F(AutoplayShoppingTest, BuysOneHatWithSpareCoinsAndThenNoMore) {
    BuildAndStart(250);
    ASSERT_NE(AutoplayShopping::HatToBuy(glm::vec3(0.0f), 100.0f), nullptr);
    OpenThrough(UpgradeUIType::Hats);
    BuyHere();
    RunFrames(2);
    EXPECT_TRUE(Hats().hasSkin);
    EXPECT_EQ(Coins(), 150u) << "the first hat, 100";
    // The 150 coins left would pay the first hat's price again, so the null comes from the hat
    // already owned, not from an empty bag.
    EXPECT_EQ(AutoplayShopping::HatToBuy(glm::vec3(0.0f), 100.0f), nullptr) << "one hat is enough";
}

}  // namespace
