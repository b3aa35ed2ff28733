/*
 * Checks that a row of three bars follows a bag: which kinds are shown, in what order, with what
 * icon and text, and what is stored for the next run. Tests change the bag through Bag(), then
 * read the scene through Row() and BarOf() and the store through Saved(). Screen order and saved
 * order differ: the saved list runs from the least to the most recently changed kind. Values to be
 * restored must be stored before Start(), because its first frame reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot/LootBar.h"
#include "loot/LootBarsController.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "scene/LootBarsBuilder.h"
#include "support/StoreSceneFixture.h"
#include "support/TempDir.h"

namespace {

using LootType = LootData::LootType;
using Kinds = std::vector<LootType>;

constexpr const char* kSavedIds = LootBarsController::kLastLootIdsKey;

// The catalogue and the bag of the game, and the row of bars as the game builds it (three bars). The
// brain's icon is missing from the sprite atlas.
void BuildBagAndBars(Scene& scene) {
    auto* catalogue = scene.CreateObject("LootController")->AddComponent<LootController>();
    // Four kinds, one more than there are bars, so that the tests can make a new kind push another
    // one out.
    for (auto [kind, icon] :
         {std::pair{LootType::Brick_1, "brick"}, std::pair{LootType::Tube_1, "tube"},
          std::pair{LootType::Coin_1, "coin"}, std::pair{LootType::Brain_1, "no-such-picture"}}) {
        LootData& entry = catalogue->lootDatas.emplace_back();
        entry.lootType = kind;
        entry.lootSprite = icon;
    }
    auto* bag = scene.CreateObject("PlayerLootContainer")->AddComponent<LootContainer>();
    // The key is the prefix of the saved amounts, as in bag_Coin_1_LA, which the restore tests
    // write by hand.
    bag->key = "bag";
    GameObject* canvas = scene.CreateObject("Interface");
    canvas->AddComponent<Canvas>();
    LootBarsBuilder::Build(scene, *canvas, bag);
}

class LootBarsTest : public StoreSceneFixture {
  protected:
    // Builds the scene and runs its first frame, in which the bag loads and the bars are restored.
    void Start() {
        Build(BuildBagAndBars);
        RunFrames(1);
    }

    // Starts on a save file, so that Restart can start the game again from what it kept.
    void StartOnFile() {
        PreferenceStore::Open(saveFile);
        Start();
    }
    void Restart() {
        // The old scene is destroyed while its store is still open, and the new one has to take
        // its bars from the reopened file. References got from Bag() or BarOf() do not survive
        // this.
        scene.reset();
        PreferenceStore::Close();
        StartOnFile();
    }

    // Looked up through the controller's instance at each call, so after Restart() it gives the
    // bag of the new scene.
    static LootContainer& Bag() { return *LootBarsController::instance->targetLootConjtainer.get(); }
    static Transform& RowObject() { return *LootBarsController::instance->lootBarsTransform; }

    // The kinds shown, in their order on screen.
    static Kinds Row() {
        // Goes by the children of the row object, whose order is the screen order; hidden bars
        // remain children and are skipped. Each call also checks that the active flag and the
        // object's visibility agree. A child without a LootBar would crash here, since the pointer
        // is used unchecked.
        Kinds shown;
        for (const auto& child : RowObject().gameObject->children()) {
            const LootBar* bar = child->GetComponent<LootBar>();
            EXPECT_EQ(bar->isActive, child->activeSelf()) << "a bar is shown exactly while in use";
            if (bar->isActive)
                shown.push_back(bar->lootType);
        }
        return shown;
    }

    static const LootBar& BarOf(LootType kind) {
        for (const LootBar* bar : LootBarsController::instance->lootBars) {
            if (bar->isActive && bar->lootType == kind)
                return *bar;
        }
        throw std::runtime_error("no bar shows the kind");
    }

    // The fallback tells a list that was never written from one saved as empty; adding 0 coins
    // must leave it never written.
    static std::string Saved() { return PreferenceStore::GetString(kSavedIds, "<none>"); }

    TempDir folder;
    const std::string saveFile = folder.File("save.db");
};

// One bag change: an add, or (with a negative amount) a withdrawal.
struct BagChange {
    LootType kind;
    int64_t amount;
};

struct BarsCase {
    const char* name;
    std::vector<BagChange> changes;
    Kinds row;          // the kinds shown afterwards, in screen order
    const char* saved;  // "lastLootIdsString" afterwards
};

class LootBarsFollowTheBag : public LootBarsTest, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(LootBarsFollowTheBag, InScreenOrderAndInTheSavedString) {
    Start();
    for (const BagChange& change : GetParam().changes) {
        // Zero counts as an add, so the case with 0 coins goes through AddLoot. An amount of -5
        // becomes a withdrawal of 5.
        if (change.amount >= 0)
            Bag().AddLoot(change.kind, static_cast<uint64_t>(change.amount));
        else
            Bag().WithdrawLoot(change.kind, static_cast<uint64_t>(-change.amount), true);
    }
    EXPECT_EQ(Row(), GetParam().row);
    EXPECT_EQ(Saved(), GetParam().saved);
}

constexpr auto Brick = LootType::Brick_1;
constexpr auto Tube = LootType::Tube_1;
constexpr auto Coin = LootType::Coin_1;
constexpr auto Brain = LootType::Brain_1;

// With all bars taken, a new kind displaces the first in the saved order and goes to the end of
// the row. In ARecentChangeKeepsABar the order before Brain is 1 2 0, so Tube gives way and Brick,
// changed again, stays. A freed place is filled where it is: 5 coins less 9 stop at zero, and
// Brain takes the middle. A displaced kind keeps its amount: Brick at 2 less 1 still holds 1 and
// regains a bar, while 1 less 1 holds nothing and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LootBarsFollowTheBag,
    ::testing::Values(
        BarsCase{"NewKindTakesTheFirstBar", {{Coin, 5}}, {Coin}, "2"},
        BarsCase{"MoreOfAKindKeepsItsBar", {{Coin, 5}, {Brick, 1}, {Coin, 3}}, {Coin, Brick}, "0 2"},
        BarsCase{"NothingAddedGetsNoBar", {{Coin, 0}}, {}, "<none>"},
        BarsCase{"KindsInTheOrderTheyCame", {{Brick, 3}, {Coin, 5}, {Tube, 2}}, {Brick, Coin, Tube}, "0 2 1"},
        BarsCase{
            "KindAtZeroLosesItsBar", {{Brick, 3}, {Coin, 5}, {Tube, 2}, {Coin, -5}}, {Brick, Tube}, "0 1"},
        BarsCase{"NewKindTakesTheFreedPlace",
                 {{Brick, 3}, {Coin, 5}, {Tube, 2}, {Coin, -9}, {Brain, 4}},
                 {Brick, Brain, Tube},
                 "0 1 13"},
        BarsCase{"FourthKindTakesTheLeastRecentlyChangedBarToTheEnd",
                 {{Brick, 1}, {Tube, 1}, {Coin, 1}, {Brain, 1}},
                 {Tube, Coin, Brain},
                 "1 2 13"},
        BarsCase{"ARecentChangeKeepsABar",
                 {{Brick, 1}, {Tube, 1}, {Coin, 1}, {Brick, 1}, {Brain, 1}},
                 {Brick, Coin, Brain},
                 "2 0 13"},
        BarsCase{"PayingOffAKindWithoutABarChangesNothing",
                 {{Brick, 1}, {Tube, 1}, {Coin, 1}, {Brain, 1}, {Brick, -1}},
                 {Tube, Coin, Brain},
                 "1 2 13"},
        BarsCase{"AKindWithoutABarThatChangesTakesOneBack",
                 {{Brick, 2}, {Tube, 1}, {Coin, 1}, {Brain, 1}, {Brick, -1}},
                 {Coin, Brain, Brick},
                 "2 13 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBarsTest, BarShowsTheKindsIconAndItsAmountInThreeDigits) {
    Start();
    Bag().AddLoot(Coin, 1234);
    EXPECT_EQ(BarOf(Coin).lootImage->sprite, "coin");
    EXPECT_EQ(BarOf(Coin).amountText->text, "1,23K");
    // 1234 plus 998766 is exactly 1000000, the step from K to M, where nothing is left after the
    // comma.
    Bag().AddLoot(Coin, 998766);
    EXPECT_EQ(BarOf(Coin).amount, 1000000u);
    EXPECT_EQ(BarOf(Coin).amountText->text, "1M");
    Bag().AddLoot(Brick, 7);
    EXPECT_EQ(BarOf(Brick).lootImage->sprite, "brick");
    EXPECT_EQ(BarOf(Brick).amountText->text, "7");
}

TEST_F(LootBarsTest, ShownBarsLineUpFromTheTopLeftWithoutGaps) {
    Start();
    Bag().AddLoot(Brick, 3);
    Bag().AddLoot(Coin, 5);
    Bag().AddLoot(Tube, 2);
    Bag().WithdrawLoot(Brick, 3, true);
    RunFrames(1);
    ASSERT_EQ(Row(), (Kinds{Coin, Tube}));
    std::vector<glm::vec2> corners;  // top-left corners on screen
    float width = 0.0f;
    for (const auto& child : RowObject().gameObject->children()) {
        const UIRect& rect = *child->GetComponent<UIRect>();
        if (child->activeSelf())
            corners.push_back(rect.placement().ToScreen(rect.rect().min));
        // Read from hidden bars as well, and the last child's value stays, so the distance check
        // below relies on bars of equal width.
        width = rect.placement().rect.size.x;
    }
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_LT(corners[0].x, 40.0f);
    EXPECT_LT(corners[0].y, 40.0f);
    EXPECT_FLOAT_EQ(corners[1].x - corners[0].x, width + 10.0f) << "the hidden first child leaves no gap";
    EXPECT_FLOAT_EQ(corners[1].y, corners[0].y);
}

TEST_F(LootBarsTest, SavedKindsComeBackAfterARestartWithTheBagsAmounts) {
    StartOnFile();
    Bag().AddLoot(Coin, 40);
    Bag().AddLoot(Brain, 7);
    Bag().AddLoot(Tube, 1);
    Bag().WithdrawLoot(Tube, 1, true);
    ASSERT_EQ(Saved(), "2 13");
    Restart();
    EXPECT_EQ(Row(), (Kinds{Coin, Brain}));
    EXPECT_EQ(BarOf(Coin).amountText->text, "40");
    EXPECT_EQ(BarOf(Brain).amountText->text, "7");
    EXPECT_EQ(BarOf(Brain).lootImage->sprite, "loot") << "the atlas has no such picture";
    Bag().AddLoot(Brick, 2);
    EXPECT_EQ(Row(), (Kinds{Coin, Brain, Brick}));
    EXPECT_EQ(Saved(), "2 13 0");
}

// The saved string keeps no screen order, only how recently each kind changed; a restart lays the row out
// least recently changed first, so a row that grew coin, tube, brick comes back as coin, brick, tube when
// the tube changed last.
TEST_F(LootBarsTest, ARestartLaysTheRowOutLeastRecentlyChangedFirst) {
    StartOnFile();
    Bag().AddLoot(Coin, 5);
    Bag().AddLoot(Tube, 5);
    Bag().AddLoot(Brick, 5);
    // Tube already has a bar, so the row stays as it is, while 1 moves to the end of the list: 2 1
    // 0 becomes 2 0 1.
    Bag().AddLoot(Tube, 1);
    ASSERT_EQ(Row(), (Kinds{Coin, Tube, Brick}));
    ASSERT_EQ(Saved(), "2 0 1");
    Restart();
    EXPECT_EQ(Row(), (Kinds{Coin, Brick, Tube}));
}

TEST_F(LootBarsTest, ABarSwellsWhenTheBagGainsItsKindButNotWhenItIsPaidOut) {
    Start();
    Bag().AddLoot(Coin, 5);
    // Lets any swelling from the first coins end, so that the growth measured below comes from the
    // second add.
    RunFrames(20);
    const auto& rect = *BarOf(Coin).gameObject->GetComponent<UIRect>();
    ASSERT_FLOAT_EQ(rect.scale.x, 1.0f) << "settled";
    Bag().AddLoot(Coin, 1);
    RunFrames(2);
    EXPECT_GT(rect.scale.x, 1.05f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(rect.scale.x, 1.0f);
    Bag().WithdrawLoot(Coin, 2, true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(rect.scale.x, 1.0f);
}

TEST_F(LootBarsTest, AfterARestartTheKindLeftLongestStillGivesWayFirst) {
    PreferenceStore::SetString(kSavedIds, "0 1 2");  // Brick changed longest ago, Coin last
    // The list alone would bring back no bars, since kinds the bag lacks are left out, so each
    // kind gets an amount too.
    for (const char* kind : {"Brick_1", "Tube_1", "Coin_1"})
        PreferenceStore::SetString(std::string("bag_") + kind + "_LA", "1");
    Start();
    ASSERT_EQ(Row(), (Kinds{Brick, Tube, Coin}));
    Bag().AddLoot(Brain, 1);
    EXPECT_EQ(Row(), (Kinds{Tube, Coin, Brain}));
    EXPECT_EQ(Saved(), "1 2 13");
}

struct SavedIdsCase {
    const char* name;
    const char* saved;
    std::vector<BagChange> bag;  // saved amounts before the start
    Kinds row;
};

class LootBarsRestore : public LootBarsTest, public ::testing::WithParamInterface<SavedIdsCase> {};

TEST_P(LootBarsRestore, ShowsTheSavedKindsTheBagHolds) {
    PreferenceStore::SetString(kSavedIds, GetParam().saved);
    for (const BagChange& held : GetParam().bag)
        PreferenceStore::SetString("bag_" + LootData::LootTypeName(held.kind) + "_LA",
                                   std::to_string(held.amount));
    Start();
    EXPECT_EQ(Row(), GetParam().row);
    Bag().AddLoot(Coin, 1);  // the game goes on, and the next change saves a sound list
    // The bag holds at least one coin by now, so a bar must be shown whatever the saved list was.
    // Two spaces in a row would make the new list one that the next start refuses.
    EXPECT_NE(Row().size(), 0u);
    EXPECT_EQ(Saved().find("  "), std::string::npos);
}

// A list is refused as a whole for one bad item, a repeated kind or an extra space, so 2 99 shows
// no bar although coins are held. A valid kind that the bag lacks is merely left out: 13 2 with
// coins alone shows Coin. A list longer than the row is cut at its end, so 0 1 2 13 loses 13, the
// most recently changed kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, LootBarsRestore,
    ::testing::Values(SavedIdsCase{"InTheirOrder", "13 2", {{Coin, 3}, {Brain, 2}}, {Brain, Coin}},
                      SavedIdsCase{"OnlyAsManyAsThereAreBars",
                                   "0 1 2 13",
                                   {{Brick, 1}, {Tube, 1}, {Coin, 1}, {Brain, 1}},
                                   {Brick, Tube, Coin}},
                      SavedIdsCase{"AKindTheBagLacksIsLeftOut", "13 2", {{Coin, 3}}, {Coin}},
                      SavedIdsCase{"Empty", "", {{Coin, 3}}, {}},
                      SavedIdsCase{"Garbage", "garbage", {{Coin, 3}}, {}},
                      SavedIdsCase{"UnknownKindNumber", "2 99", {{Coin, 3}}, {}},
                      SavedIdsCase{"NegativeNumber", "-1", {{Coin, 3}}, {}},
                      SavedIdsCase{"TwoSpaces", "2  13", {{Coin, 3}, {Brain, 2}}, {}},
                      SavedIdsCase{"TrailingSpace", "2 ", {{Coin, 3}}, {}},
                      SavedIdsCase{"OtherSeparator", "2,13", {{Coin, 3}, {Brain, 2}}, {}},
                      SavedIdsCase{"AKindTwice", "2 2", {{Coin, 3}}, {}},
                      SavedIdsCase{"BeyondSixtyFourBits", "99999999999999999999", {{Coin, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBarsTest, DamagedSavedKindsAreReplacedByTheNextChange) {
    PreferenceStore::SetString(kSavedIds, "2 x");
    PreferenceStore::SetString("bag_Coin_1_LA", "3");
    Start();
    EXPECT_EQ(Row(), Kinds{});
    Bag().AddLoot(Coin, 1);
    // The damaged list hid the coins but did not touch their amount, which is saved apart from it:
    // 3 and 1 make 4.
    EXPECT_EQ(Row(), Kinds{Coin});
    EXPECT_EQ(BarOf(Coin).amountText->text, "4");
    EXPECT_EQ(Saved(), "2");
}

}  // namespace
