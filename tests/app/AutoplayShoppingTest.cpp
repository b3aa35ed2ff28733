#include <gtest/gtest.h>

#include "app/AutoplayShopping.h"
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
};

TEST_F(AutoplayShoppingTest, BuysTheNextWeaponLevelTheBagPaysAndTheWorldAllows) {
    BuildAndStart(75);
    ASSERT_EQ(AutoplayShopping::UpgradeToBuy(), &Gun()) << "both are paid for; the gun (20) comes first";
    OpenThrough(UpgradeUIType::Weapons);
    BuyHere();
    RunFrames(2);
    EXPECT_EQ(Gun().level, 2);
    EXPECT_EQ(AutoplayShopping::UpgradeToBuy(), &Smg()) << "the gun is held back at 2 in this world";
    BuyHere();
    RunFrames(2);
    EXPECT_EQ(Smg().level, 1);
    EXPECT_EQ(Coins(), 5u);
    EXPECT_EQ(AutoplayShopping::UpgradeToBuy(), nullptr);
}

TEST_F(AutoplayShoppingTest, BuysOneHatWithSpareCoinsAndThenNoMore) {
    BuildAndStart(250);
    ASSERT_NE(AutoplayShopping::HatToBuy(glm::vec3(0.0f), 100.0f), nullptr);
    OpenThrough(UpgradeUIType::Hats);
    BuyHere();
    RunFrames(2);
    EXPECT_TRUE(Hats().hasSkin);
    EXPECT_EQ(Coins(), 150u) << "the first hat, 100";
    EXPECT_EQ(AutoplayShopping::HatToBuy(glm::vec3(0.0f), 100.0f), nullptr) << "one hat is enough";
}

}  // namespace
