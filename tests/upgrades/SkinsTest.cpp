/*
 * Checks the hat shop from purchase to restart. Buy takes coins from the bag, marks the hat
 * bought, puts it on, raises the character's health and writes the preference store, and a later
 * start reads that store back. Tests that depend on saved values therefore write them before the
 * shops start. The assertions compare the controller, the hat objects, the shop entries and the
 * store, so a change that reaches one but not the others is noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "upgrades/PlayerHat.h"
#include "upgrades/PlayerHatsController.h"
#include "upgrades/ShopSceneFixture.h"
#include "upgrades/SkinButton.h"

namespace {

// Six hats: hat i costs 100 (i + 1) coins and adds 10 (i + 1) health.
class SkinsTest : public ShopSceneFixture {
  protected:
    // Returns a list rather than one ID, so that no hat and two hats worn at once both show up in
    // a comparison.
    static std::vector<int32_t> ShownHats() {
        std::vector<int32_t> shown;
        for (const PlayerHat* hat : PlayerHatsController::instance->playerHats)
            if (hat->gameObject->activeSelf())
                shown.push_back(hat->hatID);
        return shown;
    }
    static SkinButton& Entry(size_t index) { return *Hats().skinButtons.at(index); }
    static bool Shown(const GameObject* object) { return object->activeSelf(); }
};

TEST_F(SkinsTest, HealthLineReadsTheTotalAndTheBonus) {
    EXPECT_EQ(SkinsController::BonusText(100.0f, 100.0f, 0), "HP: 100");
    EXPECT_EQ(SkinsController::BonusText(150.0f, 100.0f, 50),
              "<color=white>HP: 150</color><color=green>(+50)</color>");
    // The bonus shown is the total minus the base, 112.5 - 100 = 12.5, not the whole number 12
    // passed as the third argument.
    EXPECT_EQ(SkinsController::BonusText(112.5f, 100.0f, 12),
              "<color=white>HP: 112.5</color><color=green>(+12.5)</color>");
}

TEST_F(SkinsTest, BuyingTakesThePriceSavesTheHatAndWearsIt) {
    BuildAndStart(350);
    Hats().Buy(0);
    Hats().Buy(1);
    // 350 - 100 - 200 leaves 50.
    EXPECT_EQ(Coins(), 50u);
    EXPECT_EQ(PreferenceStore::GetInt("0skinOpen", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("1skinOpen", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt(SkinsController::kWornKey, -1), 1);
    EXPECT_EQ(ShownHats(), std::vector<int32_t>{1}) << "the earlier hat comes off";
    EXPECT_EQ(Hats().totalHPBonus, 30) << "both bought hats count";
    Hats().EquipSkin(0, true);
    EXPECT_EQ(Hats().totalHPBonus, 30) << "wearing another keeps the bonus";
    EXPECT_EQ(ShownHats(), std::vector<int32_t>{0});
    EXPECT_TRUE(Shown(Entry(0).selectedObj));
    EXPECT_TRUE(Shown(Entry(1).equipButtonObj));
    EXPECT_FALSE(Shown(Entry(1).upgradeButtonObj));
}

TEST_F(SkinsTest, BoughtHatsRaiseTheCharactersHealthAndFillItWhenFull) {
    BuildAndStart(400);
    PlayerHealth& health = *PlayerHealth::instance;
    const float start = health.startHealth;
    Hats().Buy(0);
    EXPECT_EQ(health.totalHealth, start + 10.0f);
    EXPECT_EQ(health.currHealth, start + 10.0f) << "full, so filled to the new maximum";
    // Health is now 5 above the start with a maximum 10 above it. The second hat lifts the maximum
    // by 20 to start + 30 and leaves the current health alone.
    health.GetDamage(5.0f);
    Hats().Buy(1);
    EXPECT_EQ(health.totalHealth, start + 30.0f);
    EXPECT_EQ(health.currHealth, start + 5.0f) << "hurt, so only the maximum rises";
}

TEST_F(SkinsTest, ABuyTheBagCannotPayOrOfABoughtHatTakesNothing) {
    BuildAndStart(150);
    Hats().Buy(1);  // costs 200
    EXPECT_EQ(Coins(), 150u);
    EXPECT_FALSE(Hats().skinDatas[1].isOpen);
    EXPECT_FALSE(PreferenceStore::HasKey("1skinOpen"));
    Hats().Buy(0);
    Hats().Buy(0);
    EXPECT_EQ(Coins(), 50u) << "charged once";
    Hats().Buy(42);  // no such hat
    EXPECT_EQ(Coins(), 50u);
}

TEST_F(SkinsTest, TheSavedWornHatIsWornAtStartAndADamagedOneWearsNothing) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<int32_t> expected;
    };
    // The six hats have IDs 0 to 5, so 6 is the first value past the list. The text "2" must not
    // be taken for the number 2.
    const std::vector<Case> cases{
        {"nothing saved", [] {}, {}},
        {"none", [] { PreferenceStore::SetInt("skinID", -1); }, {}},
        {"the third", [] { PreferenceStore::SetInt("skinID", 2); }, {2}},
        {"past the list", [] { PreferenceStore::SetInt("skinID", 6); }, {}},
        {"text", [] { PreferenceStore::SetString("skinID", "2"); }, {}},
    };
    for (const Case& c : cases) {
        // The wipe keeps one case's value from leaking into the next, and the write has to precede
        // the start that reads it.
        PreferenceStore::DeleteAll();
        c.write();
        BuildAndStart();
        EXPECT_EQ(ShownHats(), c.expected) << c.name;
        EXPECT_EQ(Hats().hasSkin, !c.expected.empty()) << c.name;
    }
}

TEST_F(SkinsTest, OnlyASavedOneCountsAsBought) {
    PreferenceStore::SetInt("0skinOpen", 1);
    PreferenceStore::SetInt("1skinOpen", 2);
    PreferenceStore::SetString("2skinOpen", "1");
    PreferenceStore::SetInt("3skinOpen", 1);
    BuildAndStart();
    EXPECT_TRUE(Hats().skinDatas[0].isOpen);
    EXPECT_FALSE(Hats().skinDatas[1].isOpen);
    EXPECT_FALSE(Hats().skinDatas[2].isOpen);
    // Hats 0 and 3 count. The value 2 and the text "1" add nothing, or hat 1 would bring 20 more
    // and hat 2 another 30.
    EXPECT_EQ(Hats().totalHPBonus, 10 + 40);
}

TEST_F(SkinsTest, TheTestHatsAreGrantedOnceAndSkipBoughtOnes) {
    PreferenceStore::SetInt("0skinOpen", 1);
    BuildShops();
    // The flag is set between building and starting because the grant happens during the start.
    Hats().test = true;
    StartShops();
    EXPECT_EQ(PreferenceStore::GetInt(SkinsController::kTestKey, 0), 1);
    for (const SkinData& skin : Hats().skinDatas)
        EXPECT_TRUE(skin.isOpen) << skin.skinID;
    EXPECT_EQ(ShownHats(), std::vector<int32_t>{5}) << "the last granted is worn";
    // The grant's own marker stays in the store, so the second start leaves this hat unbought even
    // with the flag on.
    PreferenceStore::DeleteKey("3skinOpen");
    BuildShops();
    Hats().test = true;
    StartShops();
    EXPECT_FALSE(Hats().skinDatas[3].isOpen) << "not granted again";
}

TEST_F(SkinsTest, CoinsMoveTheArrowsAtOnceButTheEntriesOnlyWithThePanelOpen) {
    BuildAndStart();
    ASSERT_EQ(Hats().uIIndicators.size(), 1u);
    EXPECT_FALSE(ArrowShown(world->hatsUpgradeArrows.get()));
    bag->AddLoot(LootType::Brick_1, 1000);
    EXPECT_FALSE(ArrowShown(world->hatsUpgradeArrows.get()));
    bag->AddLoot(LootType::Coin_1, 100);
    EXPECT_TRUE(ArrowShown(world->hatsUpgradeArrows.get()));
    EXPECT_TRUE(IndicatorsShown(Hats().uIIndicators));
    // 100 coins are exactly the price of hat 0, yet its entry keeps the old state until the panel
    // opens.
    EXPECT_FALSE(Hats().skinDatas[0].canBuy);
    EXPECT_FALSE(Entry(0).upgradeButton->interactable);
    Panels().SetActiveUI(UpgradeUIType::Hats, true);
    EXPECT_TRUE(Hats().skinDatas[0].canBuy);
    EXPECT_TRUE(Entry(0).upgradeButton->interactable);
    EXPECT_EQ(Entry(0).priceText->text, "<sprite=0>100");
    EXPECT_EQ(Entry(0).statText->text, "HP +10");
    // 99 coins are one short of the price, and with the panel open the button follows at once.
    bag->WithdrawLoot(LootType::Coin_1, 1, true);
    EXPECT_FALSE(Entry(0).upgradeButton->interactable);
    EXPECT_FALSE(ArrowShown(world->hatsUpgradeArrows.get()));
}

TEST_F(SkinsTest, SaveAllWritesThePurchasesAndTheWornHatBackAfterAWipe) {
    BuildAndStart(300);
    Hats().Buy(1);
    PreferenceStore::DeleteAll();
    Hats().SaveAll();
    // The default of -1 tells a written 0 from a missing key: unbought hats are saved too.
    EXPECT_EQ(PreferenceStore::GetInt("0skinOpen", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("1skinOpen", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("skinID", -1), 1);
}

}  // namespace
