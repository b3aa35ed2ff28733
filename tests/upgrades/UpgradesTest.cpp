/*
 * Checks the weapon shop and the panels it shares with the hat shop. A saved level decides the
 * price and look of a row; a purchase takes coins, saves the new level and hands it through
 * onUpgrade to the weapons. Coin changes move the arrows and indicators at once, while the buttons
 * follow when a panel is open or gets opened. Saved levels and world limits are set before the
 * shops start, and the tests of taps and panels run frames to let animations, button locks and
 * delays pass.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/LevelController.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "upgrades/ShopSceneFixture.h"
#include "upgrades/UpgradeUIInstance.h"

namespace {

class UpgradesTest : public ShopSceneFixture {
  protected:
    // Dereferences the entry's button without a check, so the shops must have been started first.
    static UpgradeButton& Row(const Upgrade& upgrade) { return *upgrade.upgradeButton; }
    static bool Shown(const GameObject* object) { return object->activeSelf(); }
    // A tap on the entry's buy button in the open weapons panel.
    void Press(const Upgrade& upgrade) {
        Panels().SetActiveUI(UpgradeUIType::Weapons, true);
        RunFrames(5);  // the panel pops in and its buttons start
        Row(upgrade).upgradeButton->onClick.Invoke();
        RunFrames(2);  // the buttons' lock against double presses lets go
    }
};

// Gun (prices 10, 20, 30) at a saved level, in a world with the given limit (none: not listed).
struct PriceCase {
    int32_t savedLevel;
    // An empty value leaves the gun out of the world's limits, which holds it back just as a
    // reached limit does.
    std::optional<int32_t> limit;
    // The price at index level, held at the last price once the level runs past the list: level 1
    // gives 20, levels 3 and 5 both give 30.
    uint64_t expectedPrice;
    // True when the level equals the number of prices, 3. Level 5 is above it and does not count
    // as last.
    bool expectedLast;
    bool expectedHeldBack;
};

class UpgradePriceTest : public UpgradesTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UpgradePriceTest, PriceLastLevelAndTheWorldsLimitFollowTheLevel) {
    const PriceCase& c = GetParam();
    // Replaces the fixture's limits before the start, so that each case sees its own limit or
    // none.
    limits.clear();
    if (c.limit)
        limits.push_back({WeaponType::Gun, *c.limit});
    PreferenceStore::SetInt(kGunKey, c.savedLevel);
    // 1000 coins cover each of the three prices, so the button's state depends on the level and
    // the limit and not on the money.
    BuildAndStart(1000);
    EXPECT_EQ(Gun().level, c.savedLevel);
    EXPECT_EQ(Gun().currentPrice, c.expectedPrice);
    EXPECT_EQ(Gun().isLastUpgrade, c.expectedLast);
    EXPECT_EQ(Gun().isStageMaxLevel, c.expectedHeldBack);
    const bool buyable = !c.expectedLast && !c.expectedHeldBack;
    // At the last level the button stays interactable; it is its object that gets hidden, as the
    // next check shows.
    EXPECT_EQ(Row(Gun()).upgradeButton->interactable, !c.expectedHeldBack) << "affordable";
    EXPECT_EQ(Shown(Row(Gun()).upgradeButton->gameObject), buyable);
    EXPECT_EQ(Shown(Row(Gun()).onNextStageObj), !c.expectedLast && c.expectedHeldBack);
    EXPECT_EQ(Shown(Row(Gun()).maxedObj), c.expectedLast);
    EXPECT_EQ(Shown(Row(Gun()).upgradeArrowObj), buyable);
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradePriceTest,
                         ::testing::Values(PriceCase{0, 5, 10, false, false},
                                           PriceCase{1, 5, 20, false, false},
                                           PriceCase{2, 5, 30, false, false},
                                           PriceCase{3, 5, 30, true, false},   // last: the third price stays
                                           PriceCase{5, 9, 30, false, false},  // above the prices: not last
                                           PriceCase{1, 2, 20, false, false},  // below the limit
                                           PriceCase{2, 2, 30, false, true},   // at the limit
                                           PriceCase{1, std::nullopt, 20, false, true}));  // not listed

TEST_F(UpgradesTest, ABuyTakesThePriceSavesTheLevelAndHandsItToTheWeapons) {
    // With nothing saved the gun starts at level 1, where the price is 20, so 25 coins leave 5.
    BuildAndStart(25);
    Press(Gun());
    EXPECT_EQ(Gun().level, 2);
    EXPECT_EQ(PreferenceStore::GetInt(kGunKey, 0), 2);
    EXPECT_EQ(Coins(), 5u);
    EXPECT_EQ(weapons->GetWeaponDataByType(WeaponType::Gun)->weaponLevel, 2)
        << "onUpgrade reaches the weapons";
    // The weapons keep the level under a key of their own, so one purchase has to reach two places
    // in the store.
    EXPECT_EQ(PreferenceStore::GetInt(WeaponsController::LevelKey(WeaponType::Gun), 0), 2);
    EXPECT_TRUE(Gun().isStageMaxLevel) << "world 1 stops the gun at 2";
    EXPECT_TRUE(Shown(Row(Gun()).onNextStageObj));
    EXPECT_FALSE(Smg().canBuy) << "every entry is refreshed after a purchase";
}

TEST_F(UpgradesTest, TwoTapsInOneFrameBuyOneLevel) {
    // The fixture's limit of 2 would stop the second tap by itself and hide whether the lock
    // works.
    limits = {{WeaponType::Gun, 5}};  // a second level could be bought
    BuildAndStart(100);
    Panels().SetActiveUI(UpgradeUIType::Weapons, true);
    RunFrames(5);
    UIButton* buy = Row(Gun()).upgradeButton;
    // The taps go straight to the button because Press runs frames afterwards, which would release
    // the lock between them. A second purchase would cost 30 and leave 50 instead of 80.
    buy->onClick.Invoke();
    buy->onClick.Invoke();
    EXPECT_EQ(Gun().level, 2);
    EXPECT_EQ(Coins(), 80u);
}

TEST_F(UpgradesTest, BuyingWithTooFewCoinsTakesNothing) {
    BuildAndStart(9);
    int upgraded = 0;
    Gun().onUpgrade.AddListener([&](WeaponType, int32_t) { ++upgraded; });
    EXPECT_FALSE(Row(Gun()).upgradeButton->interactable);
    // BuyUpgrade has to check the coins itself: 9 do not cover the price of 20, so the level, the
    // coins, the event and the store all stay as they were.
    Gun().BuyUpgrade();  // a press that slips past the greyed button
    EXPECT_EQ(Gun().level, 1);
    EXPECT_EQ(Coins(), 9u);
    EXPECT_EQ(upgraded, 0);
    EXPECT_FALSE(PreferenceStore::HasKey(kGunKey));
}

TEST_F(UpgradesTest, ButtonTextsShowLevelPriceAndRoundedDamagePerSecond) {
    PreferenceStore::SetInt(kGunKey, 0);
    BuildAndStart();
    // The text is the level plus one, so a saved 0 reads "1".
    EXPECT_EQ(Row(Gun()).levelText->text, "1");
    EXPECT_EQ(Row(Gun()).priceText->text, "<sprite=0>10");
    EXPECT_EQ(Row(Gun()).dpsText->text, "40/s") << "10 / 0.5 x 2";
    EXPECT_EQ(Row(Gun()).icoImage->sprite, "pistol");
    EXPECT_EQ(Row(Gun()).bgImage->color, Row(Gun()).bgImageDActiveSprite) << "no coins: greyed";
}

TEST_F(UpgradesTest, DamagePerSecondRoundsHalvesToEven) {
    struct Case {
        float delay;
        int32_t damage;
        int32_t shots;
        int32_t expected;
    };
    // 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to 4, each to the even neighbour. 17 /
    // 0.3 is about 56.7 and gives 57. A delay of zero yields 0 instead of a division by zero.
    for (const Case& c : {Case{0.5f, 10, 2, 40}, Case{2.0f, 5, 1, 2}, Case{2.0f, 7, 1, 4},
                          Case{0.3f, 17, 1, 57}, Case{0.0f, 10, 1, 0}}) {
        const WeaponLevelData level{.shootDelay = c.delay, .damage = c.damage, .shotsCount = c.shots};
        EXPECT_EQ(Upgrade::DamagePerSecond(level), c.expected) << c.damage << " / " << c.delay;
    }
}

TEST_F(UpgradesTest, HelpArrowsAndIndicatorsFollowTheCoinsAndOtherLootChangesNothing) {
    BuildAndStart();
    ASSERT_EQ(Shop().uIIndicators.size(), 1u);
    EXPECT_FALSE(ArrowShown(world->weaponsUpgradeArrows.get()));
    EXPECT_FALSE(IndicatorsShown(Shop().uIIndicators));
    bag->AddLoot(LootType::Brick_1, 500);
    EXPECT_FALSE(ArrowShown(world->weaponsUpgradeArrows.get()));
    // 20 coins exactly cover the gun's price at level 1; the 500 bricks before them count for
    // nothing.
    bag->AddLoot(LootType::Coin_1, 20);
    EXPECT_TRUE(ArrowShown(world->weaponsUpgradeArrows.get()));
    EXPECT_TRUE(IndicatorsShown(Shop().uIIndicators));
    EXPECT_FALSE(Row(Gun()).upgradeButton->interactable) << "the panel is closed: the buttons wait";
    Panels().SetActiveUI(UpgradeUIType::Weapons, true);
    EXPECT_TRUE(Row(Gun()).upgradeButton->interactable) << "opening refreshes them";
    // 5 coins are left, too few for the gun.
    bag->WithdrawLoot(LootType::Coin_1, 15, true);
    EXPECT_FALSE(Row(Gun()).upgradeButton->interactable) << "with the panel open they follow the coins";
    EXPECT_FALSE(ArrowShown(world->weaponsUpgradeArrows.get()));
    EXPECT_FALSE(IndicatorsShown(Shop().uIIndicators));
}

TEST_F(UpgradesTest, SavedCoinsShowTheShopsOnceTheBagLoadsAfterTheWorldSetUp) {
    // Written before the scene is built, because the bag reads its saved amount on its first
    // frame.
    PreferenceStore::SetString("bag_Coin_1_LA", "150");
    BuildScene();
    StartShops();  // the world set-up comes before the bag's first frame
    EXPECT_FALSE(Gun().canBuy);
    // The loaded 150 coins cover the gun at 20 and the first hat at 100. Both shops refresh their
    // entries here although no panel has been opened.
    RunFrames(1);
    EXPECT_TRUE(Gun().canBuy);
    EXPECT_TRUE(ArrowShown(world->weaponsUpgradeArrows.get()));
    EXPECT_TRUE(ArrowShown(world->hatsUpgradeArrows.get()));
    EXPECT_TRUE(Hats().skinDatas[0].canBuy);
}

TEST_F(UpgradesTest, TheTestLevelsAreGrantedOncePerSave) {
    BuildShops();
    Shop().test = true;
    StartShops();
    EXPECT_EQ(PreferenceStore::GetInt(UpgradesController::kTestKey, 0), 1);
    // The grant adds levels without regard to the gun's three prices or the world's limit of 2.
    EXPECT_EQ(Gun().level, 5) << "1 + 4";
    EXPECT_EQ(Smg().level, 5) << "0 + 5";
    EXPECT_EQ(Coins(), 0u) << "test levels are free";
    // The store is kept between the two starts, so the marker saved by the first one is what stops
    // a second grant.
    BuildShops();  // the next start-up
    Shop().test = true;
    StartShops();
    EXPECT_EQ(Gun().level, 5);
    EXPECT_EQ(Smg().level, 5);
}

TEST_F(UpgradesTest, SaveAllWritesTheLevelsBackAfterAWipe) {
    BuildAndStart(100);
    Press(Gun());
    // Clears what the purchase saved, so the values checked below can come from nowhere but
    // SaveAll.
    PreferenceStore::DeleteAll();
    Shop().SaveAll();
    EXPECT_EQ(PreferenceStore::GetInt(kGunKey, 0), 2);
    EXPECT_EQ(PreferenceStore::GetInt(kSmgKey, -1), 0);
}

// The world set-up starts both shops; finishing the last world wipes the store and writes the bought
// levels, hats and the worn hat back, so the wrap to world 1 keeps them.
TEST_F(UpgradesTest, TheWorldSetUpStartsTheShopsAndTheWrapAfterTheLastWorldKeepsThePurchases) {
    // Enough for both purchases: the gun takes 20 and the third hat 300.
    PreferenceStore::SetString("bag_Coin_1_LA", "500");
    // The shops are built but not started here, since the level controller has to start them
    // during the frame that follows.
    BuildShops();
    scene->CreateObject("LevelController")->AddComponent<LevelController>();
    RunFrames(1);
    ASSERT_EQ(weaponsLoaded, 1);
    ASSERT_EQ(Shop().upgrades.size(), 2u) << "the weapons' onInit started the weapons shop";
    Press(Gun());
    Hats().Buy(2);
    // Stands for progress in a world, which the wrap must erase while the purchases survive.
    PreferenceStore::SetInt("Yard_Room_2_isOpen", 1);
    LevelController::instance->AddLvl();
    EXPECT_FALSE(PreferenceStore::HasKey("Yard_Room_2_isOpen"));
    EXPECT_FALSE(PreferenceStore::HasKey("bag_Coin_1_LA"));
    EXPECT_EQ(PreferenceStore::GetInt(kGunKey, 0), 2);
    EXPECT_EQ(PreferenceStore::GetInt(kSmgKey, -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("2skinOpen", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("0skinOpen", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("skinID", -1), 2);
}

class UpgradePanelsTest : public UpgradesTest {
  protected:
    // The scene owns the opener and the returned pointer is just borrowed. Type and delay are
    // filled in after the component is added, so callers get it ready to use.
    UpgradeUIInstance* Opener(UpgradeUIType type, float delay) {
        auto* opener = scene->CreateObject("Spot")->AddComponent<UpgradeUIInstance>();
        opener->upgradeUIType = type;
        opener->enableDelay = delay;
        return opener;
    }
};

TEST_F(UpgradePanelsTest, AnOpenerOpensAfterItsDelayAndACloseBeforeThatCancels) {
    BuildAndStart();
    UpgradeUIInstance* spot = Opener(UpgradeUIType::Weapons, 0.5f);
    int closed = 0;
    spot->onUIClose.AddListener([&] { ++closed; });
    spot->SetActiveUI(true);
    // 20 frames are less than the delay of 0.5. With the 30 that follow the cancel, 50 frames
    // pass, more than the 31 that are enough for the opening at the end, so a pending opening
    // would have shown by then.
    RunFrames(20);
    EXPECT_FALSE(Panels().isActive);
    spot->SetActiveUI(false);
    RunFrames(30);
    EXPECT_FALSE(Panels().isActive) << "the pending opening was cancelled";
    EXPECT_EQ(closed, 0) << "nothing was open to close";
    spot->SetActiveUI(true);
    RunFrames(31);
    EXPECT_TRUE(Panels().isActive);
    EXPECT_EQ(Panels().currUIInstance.get(), spot);
}

TEST_F(UpgradePanelsTest, OnePanelAtATimeAndClosingTellsTheOpenerThatOpenedIt) {
    BuildAndStart();
    UpgradeUIInstance* weaponsSpot = Opener(UpgradeUIType::Weapons, 0.0f);
    UpgradeUIInstance* hatsSpot = Opener(UpgradeUIType::Hats, 0.0f);
    int weaponsClosed = 0;
    int hatsClosed = 0;
    weaponsSpot->onUIClose.AddListener([&] { ++weaponsClosed; });
    hatsSpot->onUIClose.AddListener([&] { ++hatsClosed; });
    Panels().SetActiveUI(UpgradeUIType::Weapons, true, weaponsSpot);
    Panels().SetActiveUI(UpgradeUIType::Hats, true, hatsSpot);
    EXPECT_EQ(Panels().currUIInstance.get(), weaponsSpot) << "opening while open does nothing";
    // The close comes from the hats opener while the weapons panel is open. It still closes that
    // panel, and the event goes to the opener stored at the opening, not to the one that asked.
    hatsSpot->SetActiveUI(false);
    EXPECT_FALSE(Panels().isActive);
    EXPECT_EQ(weaponsClosed, 1) << "the opener that opened it hears of the closing";
    EXPECT_EQ(hatsClosed, 0);
}

TEST_F(UpgradePanelsTest, OpeningTheHatsPanelAlsoRefreshesTheWeaponEntries) {
    BuildAndStart();
    bag->AddLoot(LootType::Coin_1, 50);
    // With the panels closed the new coins have not reached the button yet, so the change below
    // must come from the opening.
    ASSERT_FALSE(Row(Gun()).upgradeButton->interactable);
    Panels().SetActiveUI(UpgradeUIType::Hats, true);
    EXPECT_TRUE(Row(Gun()).upgradeButton->interactable);
}

TEST_F(UpgradePanelsTest, TheOpenPanelPopsInAndTheClosedOneShrinksAway) {
    BuildAndStart();
    GameObject* sheet = scene->Find("WeaponsPanel")->transform.Find("Sheet")->gameObject;
    Panels().SetActiveUI(UpgradeUIType::Weapons, true);
    RunFrames(30);
    EXPECT_TRUE(sheet->activeSelf());
    Panels().SetActiveUI(UpgradeUIType::Weapons, false);
    // The sheet is switched off after the shrinking ends, so the check has to wait some frames.
    RunFrames(30);
    EXPECT_FALSE(sheet->activeSelf());
}

}  // namespace
