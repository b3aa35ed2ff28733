/*
 * Checks a machine that takes bricks from the player's bag piece by piece and pays coins once the
 * whole price has landed. A test builds the scene, fills the bag, then calls OnPlayerEnter and
 * OnPlayerExit itself and counts frames. Bag amounts and the limit count are saved in the
 * preference store and outlast a rebuild, while the exchanger pointer is set anew by each build.
 * The events list belongs to the test and grows until it is cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "loot/Exchanger.h"
#include "loot/LootSceneFixture.h"

namespace {

// An exchanger at (0, 0, 5) turning 10 bricks into 4 coins, paid in objects of at most 3 bricks every
// 0.1 s, each flying 0.5 s; the player and its bag stand at the origin.
class ExchangerTest : public LootSceneFixture {
  protected:
    // Must follow dropDelay in BuildExchanger: 0.1 s at 60 frames a second is 6 frames.
    static constexpr int kFramesPerObject = 6;  // 0.1 s

    void BuildExchanger(bool limited = false) {
        BuildLootWithPlayer([this, limited](Scene& s) {
            GameObject* object = s.CreateObject("Exchanger");
            object->transform.SetPosition({0.0f, 0.0f, 5.0f});
            exchanger = object->AddComponent<Exchanger>();
            exchanger->sourceLootType = LootType::Brick_1;
            exchanger->souceValuel = 10;
            exchanger->resultLootType = LootType::Coin_1;
            exchanger->resultValuel = 4;
            exchanger->preferDropAmount = 3;
            exchanger->dropDelay = 0.1f;
            exchanger->dropTime = 0.5f;
            exchanger->resultTime = 0.3f;
            exchanger->playerCollectTime = 0.3f;
            exchanger->dropCurve.SetAnchorPoint(1, {0.0f, 1.0f, 5.0f});
            exchanger->resultCurve.SetAnchorPoint(0, {0.0f, 1.0f, 5.0f});
            exchanger->resultCurve.SetAnchorPoint(1, {1.0f, 0.5f, 3.0f});
            // Starts where resultCurve ends, at (1, 0.5, 3), so that the coin's second flight
            // joins the first; change both points together.
            exchanger->playerCollectCurve.SetAnchorPoint(0, {1.0f, 0.5f, 3.0f});
            exchanger->limitKey = "exchangerLimit";
            exchanger->hasLimit = limited;
            exchanger->limitAmount = 2;
            exchanger->onStartWork.AddListener([this] { events.push_back("start"); });
            exchanger->onEndWork.AddListener([this] { events.push_back("end"); });
            exchanger->onLimitReach.AddListener([this] { events.push_back("limit"); });
        });
    }

    void Fill(uint64_t bricks) { bag->AddLoot(LootType::Brick_1, bricks); }
    void ExpectResultFliesToThePlayer();

    Exchanger* exchanger = nullptr;
    std::vector<std::string> events;
};

TEST_F(ExchangerTest, PaysInObjectsOfThePreferredAmountAndPaysOutWhenTheWholePriceHasArrived) {
    BuildExchanger();
    Fill(12);
    exchanger->OnPlayerEnter();
    std::vector<uint64_t> bagAfterEachObject;
    for (int object = 0; object < 5; ++object) {
        RunFrames(kFramesPerObject);
        bagAfterEachObject.push_back(BagAmount(LootType::Brick_1));
    }
    // The price of 10 goes as 3, 3, 3 and 1, so 12 bricks fall to 9, 6, 3 and 2; the fifth period
    // takes nothing.
    EXPECT_EQ(bagAfterEachObject, (std::vector<uint64_t>{9, 6, 3, 2, 2}));
    EXPECT_EQ(PreferenceStore::GetString(bag->SavedKey(LootType::Brick_1)), "2");
    EXPECT_EQ(exchanger->dropedAmount, 10);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 0u);  // the last object is still flying
    // The last object left in the fourth period, by frame 24, and flies for 30 frames. As 30
    // frames have run by now, 24 remain.
    EXPECT_EQ(FramesUntil([this] { return BagAmount(LootType::Coin_1) > 0; }), 30 - kFramesPerObject);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
    // The player is still there, but 2 bricks do not cover a second price.
    RunFrames(600);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 2u);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
}

TEST_F(ExchangerTest, ABagShortOfThePriceIsNeverTouched) {
    BuildExchanger();
    Fill(7);
    exchanger->OnPlayerEnter();
    RunFrames(600);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 7u);
    EXPECT_EQ(exchanger->dropedAmount, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ExchangerTest, AnExchangeBegunIsPaidToTheEndAfterThePlayerLeavesIfTheBagCovers) {
    BuildExchanger();
    Fill(10);
    exchanger->OnPlayerEnter();
    // Two objects take 6 of the 10 bricks. The 4 left in the bag cover the 4 still due, so paying
    // goes on without the player.
    RunFrames(2 * kFramesPerObject);
    exchanger->OnPlayerExit();
    RunFrames(300);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 0u);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
    EXPECT_FALSE(exchanger->isDroping);
    EXPECT_FALSE(exchanger->isExchanging);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

// Six paid of ten with three more in the bag: paying stops, the six stay in the machine, and the next
// visit starts a new exchange of ten.
TEST_F(ExchangerTest, AnExchangeTheBagCannotFinishStopsAndTheNextVisitStartsAFreshOne) {
    BuildExchanger();
    Fill(9);
    exchanger->neededAmount = 10;
    exchanger->OnPlayerEnter();
    EXPECT_EQ(BagAmount(LootType::Brick_1), 9u);  // 9 is not the price: nothing goes
    exchanger->OnPlayerExit();
    RunFrames(60);
    Fill(1);  // now 10: a visit pays 6, then the player leaves with 4 left
    exchanger->OnPlayerEnter();
    RunFrames(2 * kFramesPerObject);
    exchanger->OnPlayerExit();
    bag->WithdrawLoot(LootType::Brick_1, 1, true);  // only 3 are left to cover the missing 4
    RunFrames(300);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 3u);
    EXPECT_EQ(exchanger->collectedAmount, 6);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 0u);
    // The 3 bricks left and these 7 make a full price of 10. The six paid earlier do not lower it,
    // and collectedAmount reads 6 again after the payout.
    Fill(7);
    exchanger->OnPlayerEnter();
    EXPECT_EQ(exchanger->neededAmount, 10);
    RunFrames(600);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 0u);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
    EXPECT_EQ(exchanger->collectedAmount, 6);
}

TEST_F(ExchangerTest, ALimitStopsTheMachineAndHoldsAcrossARestart) {
    BuildExchanger(true);
    // 35 bricks would pay for three exchanges. Two leave 35 - 20 = 15, enough for another, so it
    // is the limit that stops the machine and not the price.
    Fill(35);
    exchanger->OnPlayerEnter();
    RunFrames(600);
    EXPECT_EQ(PreferenceStore::GetInt("exchangerLimit"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "limit"), 1);
    EXPECT_TRUE(exchanger->isOnLimit);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 15u);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 8u);
    exchanger->OnPlayerExit();
    exchanger->OnPlayerEnter();
    RunFrames(120);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 15u);

    // The listeners of the new scene write to this same list; emptied here, it shows that loading
    // a reached limit does not fire the event again.
    events.clear();
    BuildExchanger(true);  // the game started again
    EXPECT_TRUE(exchanger->isOnLimit);
    exchanger->OnPlayerEnter();
    RunFrames(120);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 15u);
    EXPECT_TRUE(events.empty());
}

// Along the exchanger's own arc, or with the loot's pick-up flight: either way the result was added
// once, when it came out of the machine.
TEST_F(ExchangerTest, TheResultFliesToThePlayerAndGoesBackToItsPool) {
    for (const bool pickUpFlight : {false, true}) {
        SCOPED_TRACE(pickUpFlight ? "pick-up flight" : "exchanger's arc");
        // Without this the coins of the first pass would still be in the saved bag, and the wait
        // for the first coin would end at once.
        PreferenceStore::DeleteAll();
        BuildExchanger();
        exchanger->collectAsQuestLoot = pickUpFlight;
        ExpectResultFliesToThePlayer();
    }
}

// A failed ASSERT leaves only this method, so the loop in the test still goes on to the other
// flight.
void ExchangerTest::ExpectResultFliesToThePlayer() {
    Fill(10);
    exchanger->OnPlayerEnter();
    ASSERT_GT(FramesUntil([this] { return BagAmount(LootType::Coin_1) > 0; }), 0);
    Loot* result = nullptr;
    for (const auto& child : drops->gameObject->children()) {
        Loot* loot = child->GetComponent<Loot>();
        if (child->activeSelf() && loot->lootType == LootType::Coin_1)
            result = loot;
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->amount, 4);
    // The bag already has these 4 coins, so a pick-up would count them twice.
    EXPECT_FALSE(CanBePickedUp(*result));
    EXPECT_GT(FramesUntil([result] { return IsPooled(*result); }, 120), 0);
    EXPECT_LT(glm::distance(result->transform().position(), collector->CollectPoint()), 0.01f);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 4u);
}

}  // namespace
