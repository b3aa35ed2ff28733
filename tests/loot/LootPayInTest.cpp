/*
 * Drives the loot controller's pay-in streams without a real drop area. Register starts a stream,
 * frames are stepped, and the two callbacks note what was launched and what landed. Each launch
 * carries the smallest of the preferred amount, the amount still needed and what the bag holds.
 * The launch callback takes that amount out of the bag, so the next launch depends on it. Landings
 * come one flight time later and do not depend on the stream still being registered.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "loot/LootSceneFixture.h"

namespace {

// Pay-in streams from the bag into a drop area, with the drop area's side played by the test: each
// launch withdraws its amount from the bag unsaved, each landing is recorded.
class LootPayInTest : public LootSceneFixture {
  protected:
    static constexpr float kDelay = 0.1f;

    void SetUp() override {
        LootSceneFixture::SetUp();
        BuildLoot([this](Scene& s) {
            start = &s.CreateObject("start")->transform;
            area = &s.CreateObject("area")->transform;
            area->SetPosition({0.0f, 0.0f, 5.0f});
        });
        drops->dropToAreaDelay = kDelay;
        drops->dropToAreaTime = 0.2f;
    }

    // A bag without the kind passes a null loot entry here, which the stream accepts and fills in
    // once the kind arrives. The key names the stream for DeleteByKey.
    void Register(int32_t needed, int32_t prefer, const std::string& key = "dropper") {
        drops->RegisterNewDrop(
            LootType::Coin_1, bag, bag->GetContainerLootData(LootType::Coin_1), needed, prefer, start, area,
            key,
            [this](int32_t amount) {
                launched.push_back(amount);
                // Without this withdrawal the bag would still show its old amount, and a bag of 7
                // would pay 5 twice.
                bag->WithdrawLoot(LootType::Coin_1, static_cast<uint64_t>(amount), false);
            },
            [this](int32_t amount) { landed.push_back(amount); });
    }

    // Runs whole intervals of the stream's rhythm (six frames each, the first one a frame longer
    // to cover the rounding of the summed frame times).
    void RunIntervals(int count) { RunFrames(6 * count + 1); }

    std::vector<int32_t> launched;
    std::vector<int32_t> landed;
    Transform* start = nullptr;
    Transform* area = nullptr;
};

TEST_F(LootPayInTest, StreamPaysWhatTheBagHoldsPausesAndGoesOnWhenMoreArrives) {
    bag->AddLoot(LootType::Coin_1, 7);
    Register(10, 5);
    RunIntervals(1);
    EXPECT_EQ(launched, std::vector<int32_t>({5}));
    EXPECT_EQ(BagAmount(LootType::Coin_1), 2u);
    RunIntervals(1);
    EXPECT_EQ(launched, std::vector<int32_t>({5, 2}));
    // Five idle intervals are also long enough for both objects to land.
    RunIntervals(5);
    EXPECT_EQ(launched, std::vector<int32_t>({5, 2})) << "no object while the bag is empty";
    EXPECT_EQ(landed, std::vector<int32_t>({5, 2}));
    bag->AddLoot(LootType::Coin_1, 20);
    RunIntervals(1);
    // The bag now offers 20 and the preference is 5, but 10 - 7 = 3 is all that is still needed.
    EXPECT_EQ(launched, std::vector<int32_t>({5, 2, 3})) << "never more than still needed";
    EXPECT_TRUE(drops->lootAreaDropDatas.empty()) << "a stream that sent everything is gone";
    RunIntervals(5);
    EXPECT_EQ(launched.size(), 3u);
    EXPECT_EQ(landed, std::vector<int32_t>({5, 2, 3}));
    EXPECT_EQ(BagAmount(LootType::Coin_1), 17u);
}

TEST_F(LootPayInTest, StreamRegisteredBeforeTheBagHoldsTheKindStartsWhenItArrives) {
    Register(4, 2);
    ASSERT_EQ(drops->lootAreaDropDatas.front()->lootContainerData, nullptr);
    RunIntervals(2);
    EXPECT_TRUE(launched.empty());
    bag->AddLoot(LootType::Coin_1, 3);
    RunIntervals(1);
    EXPECT_EQ(drops->lootAreaDropDatas.front()->lootContainerData,
              bag->GetContainerLootData(LootType::Coin_1));
    RunIntervals(2);
    // Three coins in objects of two go out as 2 and 1. The fourth coin needed is not in the bag.
    EXPECT_EQ(launched, std::vector<int32_t>({2, 1}));
}

TEST_F(LootPayInTest, ASlowFrameLaunchesOneObjectPerWholeIntervalAndCarriesTheRest) {
    const double longestFrame = Time::maximumDeltaTime;
    // Raises the cap on the length of a frame, which would otherwise shorten the slow frame. It is
    // a global setting, so the old value is put back before the checks to keep other tests
    // unaffected.
    Time::maximumDeltaTime = 1.0;
    bag->AddLoot(LootType::Coin_1, 100);
    Register(50, 1);
    RunFrames(1, 0.35);
    Time::maximumDeltaTime = longestFrame;
    EXPECT_EQ(launched.size(), 3u);
    // 0.35 s holds three intervals of 0.1 s. The remaining 0.05 s stays in the timer and counts
    // toward the next launch.
    EXPECT_NEAR(drops->lootAreaDropDatas.front()->dropDelayTimer, 0.05f, 1e-5f);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 97u);
}

TEST_F(LootPayInTest, EachObjectFliesFromTheStartToTheAreaAndLandsWithItsAmount) {
    bag->AddLoot(LootType::Coin_1, 1);
    Register(1, 1);
    RunIntervals(1);
    ASSERT_EQ(launched.size(), 1u);
    Loot* flying = nullptr;
    for (const auto& child : drops->gameObject->children()) {
        // Skips inactive children so that the object found is the one in flight.
        if (child->activeSelf())
            flying = child->GetComponent<Loot>();
    }
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->amount, 1);
    EXPECT_EQ(flying->dropToDropAreaData.destPos, area->position());
    EXPECT_TRUE(landed.empty());
    FramesUntil([&] { return !landed.empty(); }, 30);
    EXPECT_EQ(flying->transform().position(), area->position());
    EXPECT_EQ(landed, std::vector<int32_t>({1}));
}

TEST_F(LootPayInTest, DeletingAKeyStopsItsStreamsButObjectsInFlightStillLand) {
    bag->AddLoot(LootType::Coin_1, 20);
    Register(10, 1, "leaving");
    Register(10, 1, "staying");
    RunIntervals(1);
    ASSERT_EQ(launched.size(), 2u);
    drops->DeleteByKey("leaving");
    ASSERT_EQ(drops->lootAreaDropDatas.size(), 1u);
    EXPECT_EQ(drops->lootAreaDropDatas.front()->key, "staying");
    RunIntervals(1);
    // Two launches came from the first interval, one from each stream. The third comes from the
    // remaining stream alone.
    EXPECT_EQ(launched.size(), 3u);
    RunIntervals(3);
    EXPECT_GE(landed.size(), 3u) << "the object of the deleted stream still landed";
}

TEST_F(LootPayInTest, ACallbackThatDeletesItsOwnStreamEndsItsLaunchesAtOnce) {
    bag->AddLoot(LootType::Coin_1, 100);
    drops->RegisterNewDrop(LootType::Coin_1, bag, bag->GetContainerLootData(LootType::Coin_1), 50, 1, start,
                           area, "self",
                           [this](int32_t amount) {
                               launched.push_back(amount);
                               // The stream is deleted from inside its own launch callback, so the
                               // controller must not go on using it once the callback returns.
                               drops->DeleteByKey("self");
                           },
                           {});
    // One frame of 0.3 s, three times the interval, leaves room for further launches if the
    // deletion were noticed too late.
    RunFrames(1, 0.3);
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(drops->lootAreaDropDatas.empty());
}

TEST_F(LootPayInTest, ABagBeyondTheIntegerRangePaysItsLargestAmountNotAWrappedOne) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // The lower 32 bits of 2^32 + 3 are just 3, so a plain conversion to a 32-bit integer would
    // pay 3 coins. The stream has to pay 2147483647 instead.
    bag->AddLoot(LootType::Coin_1, (uint64_t{1} << 32) + 3);
    Register(kLargest, kLargest);
    RunIntervals(1);
    EXPECT_EQ(launched, std::vector<int32_t>({kLargest}));
}

TEST_F(LootPayInTest, RequestsThatCouldSendNothingAreNotRegistered) {
    bag->AddLoot(LootType::Coin_1, 10);
    // The three requests lack, in turn, a needed amount, a bag and a start point.
    Register(0, 3);
    drops->RegisterNewDrop(LootType::Coin_1, nullptr, nullptr, 5, 1, start, area, "nobag", {}, {});
    drops->RegisterNewDrop(LootType::Coin_1, bag, nullptr, 5, 1, nullptr, area, "nostart", {}, {});
    EXPECT_TRUE(drops->lootAreaDropDatas.empty());
    Register(2, 0);
    RunIntervals(2);
    EXPECT_EQ(launched, std::vector<int32_t>({1, 1})) << "a preferred amount of 0 counts as 1";
}

TEST_F(LootPayInTest, AnIntervalShorterThanTheShortestCountsAsTheShortest) {
    // With an interval of 0 a single frame would hold endless launches, so the controller's
    // shortest interval takes its place. The tolerance of one launch covers rounding at the edge
    // of the frame.
    drops->dropToAreaDelay = 0.0f;
    bag->AddLoot(LootType::Coin_1, 1000);
    Register(1000, 1);
    RunFrames(1, 0.1);
    EXPECT_NEAR(static_cast<double>(launched.size()), 0.1 / LootDropController::kShortestDropInterval, 1.0);
}

}  // namespace
