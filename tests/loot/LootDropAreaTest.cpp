/*
 * Exercises the payment of a drop area from both ends: through the player's dropper, which streams
 * loot out of the bag, and through direct AddLoot calls that stand for a landing. A launch takes
 * loot from the bag and counts it in currAmountForCheck. The landing that follows counts it in
 * currAmount, writes the store, and refreshes label, pad and sound. Full payment then leads to the
 * completion event after a short wait. A test builds the scene first, seeds stored values or
 * settings next, and calls CustomInit last, because stored payments and label contents are taken
 * over there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/StringFormats.h"
#include "loot/DropAreaLootVisual.h"
#include "loot/DropAreaPad.h"
#include "loot/LootDropArea.h"
#include "loot/LootSceneFixture.h"
#include "loot/PlayerLootDropperToDropArea.h"
#include "loot/ReqLootVisual.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "support/PlayedSounds.h"
#include "support/TempDir.h"
#include "ui/GameSounds.h"

namespace {

// A drop area of a room asking for coins (and, on request, bricks), three labels below it, and the
// player's dropper paying from the bag at one object per 0.1 s, each flight taking 0.2 s.
class LootDropAreaTest : public LootSceneFixture {
  protected:
    static constexpr const char* kAreaKey = "Yard_Room_2_dropArea_0";
    // The area key followed by the kind of loot and its place in the naming scheme of the store.
    // Tests seed and read payments under it, and the restart test compares it with the key that
    // the requirement receives on loading, so both must change together.
    static constexpr const char* kCoinKey = "Yard_Room_2_dropArea_0_currAmount_Coin_1";

    // Builds the scene but leaves CustomInit to the caller, so that a test can still alter the
    // setup before loading. With resetOnComplete left on, a completed area goes back to zero paid.
    // Tests that read the paid total after completion therefore pass false.
    void BuildArea(std::vector<LootDropArea::ReqLootData> requirements, bool resetOnComplete = true) {
        BuildLoot([&](Scene& s) {
            GameObject* areaObject = s.CreateObject("DropArea");
            areaObject->transform.SetPosition({0.0f, 0.0f, 4.0f});
            area = areaObject->AddComponent<LootDropArea>();
            area->key = kAreaKey;
            area->resetOnComplete = resetOnComplete;
            area->dropEndTransform = &areaObject->transform;
            area->reqLootDatas = std::move(requirements);
            area->onComplete.AddListener([this] { ++completions; });
            GameObject* padObject = s.CreateObject("Pad", areaObject);
            pad = padObject->AddComponent<DropAreaPad>();
            pad->face = padObject->AddComponent<MeshRenderer>(Shapes::Box(), std::make_shared<Material>());
            pad->fill = s.CreateObject("Fill", padObject)->AddComponent<MeshRenderer>(Shapes::Box(), nullptr);
            pad->enteredFaceColour = {0.5f, 0.7f, 1.0f, 1.0f};
            GameObject* visuals = s.CreateObject("Labels", areaObject);
            visuals->AddComponent<ReqLootVisual>();
            // Three labels exceed the two requirements that the largest test uses, so at least one
            // label is left over to be hidden.
            for (int i = 0; i < 3; ++i) {
                GameObject* labelObject = s.CreateObject("Label", visuals);
                auto* label = labelObject->AddComponent<DropAreaLootVisual>();
                label->amountText = labelObject->AddComponent<TextLabel>();
                label->lootSpriteRenderer = labelObject->AddComponent<SpriteRenderer>();
                // Labels are appended, so a test that builds a second area must clear the vector
                // first, or index 0 still points at a label of the earlier scene.
                labels.push_back(label);
            }
            GameObject* playerObject = s.CreateObject("Player");
            dropper = playerObject->AddComponent<PlayerLootDropperToDropArea>();
            dropper->lootContainer = bag;
            dropper->dropStartTransform = &playerObject->transform;
            s.CreateObject("Sounds")->AddComponent<GameSounds>();
        });
        // At 60 frames a second this makes a launch every 6 frames and a flight of 12, so a second
        // object leaves before the first has landed.
        drops->dropToAreaDelay = 0.1f;
        drops->dropToAreaTime = 0.2f;
    }

    // The preferred amount is the most that one object carries. A requirement of 10 with a
    // preference of 3 is sent as 3, 3, 3 and 1.
    static LootDropArea::ReqLootData Req(LootType kind, int32_t amount, int32_t prefer = 1) {
        LootDropArea::ReqLootData req;
        req.lootType = kind;
        req.reqAmount = amount;
        req.preferDropAmount = prefer;
        return req;
    }

    // Reads the first requirement whatever its kind, so tests that use it must list the coins
    // first.
    LootDropArea::ReqLootData& Coins() { return area->reqLootDatas.front(); }
    std::string LabelText(int i) const { return labels[i]->amountText->text; }

    // Runs frames until the paid amount of the coin requirement changes; returns the new amount.
    int32_t UntilNextLanding() {
        int32_t before = Coins().currAmount;
        // The limit of 120 frames is two seconds. A timeout is reported as a failure without
        // stopping the test, and the unchanged amount is then returned.
        EXPECT_NE(FramesUntil([&] { return Coins().currAmount != before; }, 120), -1);
        return Coins().currAmount;
    }

    // The fallback of -1 keeps a fill amount that was never set apart from an empty pad, which
    // reads 0.
    float Filled() const { return pad->fill->material().GetFloat(Material::kFillAmount, -1.0f); }

    LootDropArea* area = nullptr;
    DropAreaPad* pad = nullptr;
    PlayerLootDropperToDropArea* dropper = nullptr;
    std::vector<DropAreaLootVisual*> labels;
    int completions = 0;
};

// The bag holds twice what is needed, so an overpayment would show up as fewer than 10 coins left.
TEST_F(LootDropAreaTest, PaysTenInObjectsOfThreeAndCompletesOnceATenthOfASecondAfterTheLastLanding) {
    BuildArea({Req(LootType::Coin_1, 10, 3)}, false);
    area->CustomInit();
    bag->AddLoot(LootType::Coin_1, 20);
    EXPECT_EQ(LabelText(0), "0/10");
    dropper->OnZoneEnter(*area);

    std::vector<int32_t> paid;
    std::vector<uint64_t> bagAtLanding;
    for (int landing = 0; landing < 4; ++landing) {
        paid.push_back(UntilNextLanding());
        bagAtLanding.push_back(BagAmount(LootType::Coin_1));
        EXPECT_EQ(LabelText(0), std::to_string(paid.back()) + "/10");
        EXPECT_EQ(PreferenceStore::GetInt(kCoinKey), paid.back());
    }
    EXPECT_EQ(paid, std::vector<int32_t>({3, 6, 9, 10}));
    EXPECT_EQ(BagAmount(LootType::Coin_1), 10u);
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "10") << "the bag is saved at each landing";
    EXPECT_TRUE(Coins().complete);

    EXPECT_EQ(completions, 0) << "completion waits 0.1 s";
    // Five frames are about 0.083 s, still inside the wait of 0.1 s. Three more make about 0.133
    // s, which is past it.
    RunFrames(5);
    EXPECT_EQ(completions, 0);
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(area->isComplete);
    RunFrames(60);
    EXPECT_EQ(completions, 1) << "fires once";
    EXPECT_EQ(BagAmount(LootType::Coin_1), 10u) << "no overpay";
}

TEST_F(LootDropAreaTest, EachLandingTicksOnceHigherAsTheAreaFillsAndTheCompletionChimesOnce) {
    BuildArea({Req(LootType::Coin_1, 10, 3)});
    area->CustomInit();
    bag->AddLoot(LootType::Coin_1, 20);
    dropper->OnZoneEnter(*area);
    // Ten coins in objects of three make four landings. The tick count is compared right after
    // each one, while later objects may already be flying, so a tick at launch would make the
    // count too high.
    for (int landing = 1; landing <= 4; ++landing) {
        UntilNextLanding();
        EXPECT_EQ(TimesPlayed(*scene, "payTick"), landing) << "one tick per landing, none at launch";
    }
    EXPECT_EQ(TimesPlayed(*scene, "dropComplete"), 0) << "the chime comes with the completion";
    RunFrames(60);
    EXPECT_EQ(TimesPlayed(*scene, "payTick"), 4);
    EXPECT_EQ(TimesPlayed(*scene, "dropComplete"), 1);
    const std::vector<float> pitches = PitchesOf(*scene, "payTick");
    // Sorting alone would accept equal pitches throughout, so the first must also be lower than
    // the last.
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end()) && pitches.front() < pitches.back())
        << "the ticks climb as the area fills";
    EXPECT_FLOAT_EQ(area->PaidFraction(), 0.0f) << "reset on completion";
}

// The paid fraction is the average of each requirement's own share, not a share of the summed
// amounts. One brick of two gives (0/500 + 1/2) / 2 = 0.25, and 250 coins on top give (1/2 + 1/2)
// / 2 = 0.5. Weighed by amount, the single brick would hardly move the pad.
TEST_F(LootDropAreaTest, ThePadFillsByTheShareEveryRequirementWeighsAlikeAndBrightensWhileEntered) {
    BuildArea({Req(LootType::Coin_1, 500), Req(LootType::Brick_1, 2)});
    area->CustomInit();
    EXPECT_FLOAT_EQ(Filled(), 0.0f);
    area->AddLoot(LootType::Brick_1, 1);
    EXPECT_FLOAT_EQ(area->PaidFraction(), 0.25f);
    EXPECT_FLOAT_EQ(Filled(), 0.25f);
    area->AddLoot(LootType::Coin_1, 250);
    EXPECT_FLOAT_EQ(Filled(), 0.5f);

    dropper->OnZoneEnter(*area);
    EXPECT_EQ(pad->face->material().color, pad->enteredFaceColour);
    dropper->OnZoneExit();
    EXPECT_EQ(pad->face->material().color, pad->faceColour);
}

TEST_F(LootDropAreaTest, BagDropsByEachAmountAtLaunchBeforeTheObjectLands) {
    BuildArea({Req(LootType::Coin_1, 10, 3)});
    area->CustomInit();
    bag->AddLoot(LootType::Coin_1, 20);
    dropper->OnZoneEnter(*area);
    // Stops in the frame of the first launch, well before the 0.2 s flight ends, to catch the
    // state in which 3 coins have left the bag but have not been credited to the area.
    ASSERT_NE(FramesUntil([&] { return BagAmount(LootType::Coin_1) < 20; }, 30), -1);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 17u);
    // currAmountForCheck includes what is still flying, while currAmount holds what has landed.
    // The gap between them is the loot in the air.
    EXPECT_EQ(Coins().currAmountForCheck, 3);
    EXPECT_EQ(Coins().currAmount, 0);
    EXPECT_EQ(PreferenceStore::GetString("bag_Coin_1_LA"), "20") << "a launch withdraws without saving";
}

TEST_F(LootDropAreaTest, LeavingAndReenteringAsksOnlyForWhatIsNeitherPaidNorFlying) {
    BuildArea({Req(LootType::Coin_1, 10, 3)}, false);
    area->CustomInit();
    // Launches are 0.1 s apart, so a flight of 0.15 s ends between the second and the third
    // launch. With the usual 0.2 s the first landing would coincide with the third launch, and the
    // count of 6 below would depend on rounding.
    drops->dropToAreaTime = 0.15f;
    bag->AddLoot(LootType::Coin_1, 30);
    dropper->OnZoneEnter(*area);
    ASSERT_NE(FramesUntil([&] { return Coins().currAmount == 3; }, 60), -1);
    ASSERT_EQ(Coins().currAmountForCheck, 6) << "two launched, one landed";
    dropper->OnZoneExit();
    // Leaving drops both the dropper's own list and the streams registered with the controller, so
    // nothing new is launched.
    EXPECT_TRUE(dropper->dropDatas.empty());
    EXPECT_TRUE(drops->lootAreaDropDatas.empty());

    RunFrames(30);
    EXPECT_EQ(Coins().currAmount, 6) << "the object in flight still lands";
    dropper->OnZoneEnter(*area);
    ASSERT_EQ(dropper->dropDatas.size(), 1u);
    // Six of the ten are paid by now, so the new request is for 10 - 6 = 4. Asking for ten again
    // would overpay.
    EXPECT_EQ(dropper->dropDatas.front()->dropAmount, 4);
    RunFrames(120);
    EXPECT_EQ(Coins().currAmount, 10);
    EXPECT_EQ(BagAmount(LootType::Coin_1), 20u);
    EXPECT_EQ(completions, 1);
}

TEST_F(LootDropAreaTest, RequirementsArePaidInParallelAndCompletionNeedsAllOfThem) {
    BuildArea({Req(LootType::Coin_1, 2), Req(LootType::Brick_1, 4, 2)});
    area->CustomInit();
    bag->AddLoot(LootType::Coin_1, 5);
    dropper->OnZoneEnter(*area);
    ASSERT_EQ(drops->lootAreaDropDatas.size(), 2u) << "a stream also for a kind the bag lacks";
    RunFrames(60);
    EXPECT_EQ(Coins().currAmount, 2);
    EXPECT_EQ(completions, 0);
    // The player has not left the area, so the brick stream registered on entry has to pick up the
    // new loot by itself. Four bricks in objects of two need two launches, which fit easily into
    // 60 frames.
    bag->AddLoot(LootType::Brick_1, 4);
    RunFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BagAmount(LootType::Brick_1), 0u);
    EXPECT_EQ(LabelText(1), "0/4") << "the completed area was reset";
}

TEST_F(LootDropAreaTest, ResetOnCompleteDeletesTheKeysSoARestartLoadsTheAreaUnpaid) {
    BuildArea({Req(LootType::Coin_1, 2)});
    area->CustomInit();
    bag->AddLoot(LootType::Coin_1, 2);
    dropper->OnZoneEnter(*area);
    RunFrames(60);
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(PreferenceStore::HasKey(kCoinKey));
    EXPECT_EQ(Coins().currAmount, 0);
    EXPECT_EQ(LabelText(0), "0/2");
}

TEST_F(LootDropAreaTest, PaidAmountsSurviveARestartOfTheStoreUnderTheRoomKey) {
    TempDir dir;
    // The store is backed by a file here, so that closing and reopening it stands for a restart of
    // the game and the second load can rely on nothing but saved data.
    PreferenceStore::Open(dir.File("save.db"));
    BuildArea({Req(LootType::Coin_1, 10, 3)});
    area->CustomInit();
    // Three coins are one full object. The payment stops at 3 of 10 and leaves the area
    // incomplete.
    bag->AddLoot(LootType::Coin_1, 3);
    dropper->OnZoneEnter(*area);
    RunFrames(60);
    PreferenceStore::Close();

    PreferenceStore::Open(dir.File("save.db"));
    labels.clear();
    BuildArea({Req(LootType::Coin_1, 10, 3)});
    area->CustomInit();
    EXPECT_EQ(Coins().key, kCoinKey);
    EXPECT_EQ(Coins().currAmount, 3);
    // Nothing is in flight after a load, so the launched count has to start level with the paid
    // one. Starting it at 0 would make the dropper ask again for coins that were already paid.
    EXPECT_EQ(Coins().currAmountForCheck, 3);
    EXPECT_EQ(LabelText(0), "3/10");
    EXPECT_FALSE(area->isComplete);
}

TEST_F(LootDropAreaTest, AStoredCompletePaymentCompletesAtLoadAndHidesTheAreaWithoutLabels) {
    // Stored before CustomInit, with the full requirement of 10. The completion is then expected
    // at once, with no frame run and without the usual wait.
    PreferenceStore::SetInt(kCoinKey, 10);
    BuildArea({Req(LootType::Coin_1, 10)});
    area->CustomInit();
    EXPECT_EQ(completions, 1) << "fired during loading";
    EXPECT_TRUE(area->isComplete);
    EXPECT_FALSE(area->gameObject->activeSelf());
    EXPECT_EQ(area->reqLootVisual, nullptr);
    EXPECT_EQ(LabelText(0), "");
}

// Each parameter is a stored paid amount outside the range from 0 to the requirement of 10. Such a
// value counts as nothing paid and is not clamped, since clamping 11 to 10 would complete the area
// for free.
class DamagedPaidAmountTest : public LootDropAreaTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DamagedPaidAmountTest, LoadsAsNothingPaid) {
    PreferenceStore::SetInt(kCoinKey, GetParam());
    BuildArea({Req(LootType::Coin_1, 10)});
    area->CustomInit();
    EXPECT_EQ(Coins().currAmount, 0);
    EXPECT_FALSE(area->isComplete);
    EXPECT_EQ(completions, 0);
}

// The values are one below zero, one just above the requirement and one far above it. The bound
// itself, 10, is valid and belongs to the test of a stored complete payment.
INSTANTIATE_TEST_SUITE_P(LootDropAreaTest, DamagedPaidAmountTest, ::testing::Values(-3, 11, 1000000));

TEST_F(LootDropAreaTest, LandingMoreThanTheRequirementNeedsPaysItExactly) {
    BuildArea({Req(LootType::Coin_1, 5)}, false);
    area->CustomInit();
    area->AddLoot(LootType::Coin_1, 4);
    // 4 + 3 would be 7, but the paid amount stops at the requirement of 5. The further landing
    // below changes neither the stored amount nor the number of completions.
    area->AddLoot(LootType::Coin_1, 3);
    EXPECT_EQ(Coins().currAmount, 5);
    EXPECT_TRUE(Coins().complete);
    area->AddLoot(LootType::Coin_1, 3);
    EXPECT_EQ(PreferenceStore::GetInt(kCoinKey), 5);
    RunFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(LootDropAreaTest, ACompletionCutShortByHidingTheAreaFinishesOnceItShowsAgain) {
    BuildArea({Req(LootType::Coin_1, 2)}, false);
    area->CustomInit();
    area->AddLoot(LootType::Coin_1, 2);
    // Hides the area before the 0.1 s wait has run. The 20 frames that follow would be long enough
    // for it, so a count of 0 shows that the completion does not fire while hidden.
    area->SetActive(false);
    RunFrames(20);
    EXPECT_EQ(completions, 0);
    area->SetActive(true);
    RunFrames(20);
    EXPECT_EQ(completions, 1);
    // Showing a completed area once more must not start a second completion.
    area->SetActive(false);
    area->SetActive(true);
    RunFrames(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(LootDropAreaTest, LootLandingInAHiddenAreaCompletesItOnceItShows) {
    BuildArea({Req(LootType::Coin_1, 2)}, false);
    area->CustomInit();
    // Unlike in the test above, the area is already hidden when the payment arrives, so no wait
    // can have begun beforehand.
    area->SetActive(false);
    area->AddLoot(LootType::Coin_1, 2);
    RunFrames(20);
    EXPECT_EQ(completions, 0);
    area->SetActive(true);
    RunFrames(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(LootDropAreaTest, LabelsTakeOnePerRequirementWithItsPictureAndHideTheRest) {
    BuildArea({Req(LootType::Coin_1, 1500), Req(LootType::Brick_1, 7)});
    // Set before CustomInit, which is where the labels take their pictures.
    LootController::instance->lootDatas[0].lootSprite = "coin";
    area->CustomInit();
    // The expected text is built with the same formatter because 1500 goes through number
    // formatting, while small amounts such as 7 appear as plain digits.
    EXPECT_EQ(LabelText(0), StringFormats::FormatInt(0, 3) + "/" + StringFormats::FormatInt(1500, 3));
    EXPECT_EQ(LabelText(1), "0/7");
    EXPECT_EQ(labels[0]->lootSpriteRenderer->sprite, "coin");
    EXPECT_EQ(labels[1]->lootType, LootType::Brick_1);
    EXPECT_TRUE(labels[1]->gameObject->activeSelf());
    EXPECT_FALSE(labels[2]->gameObject->activeSelf());
}

TEST_F(LootDropAreaTest, OnlyCollidersTaggedAsDropAreasEnterTheArea) {
    BuildArea({Req(LootType::Coin_1, 3)});
    area->CustomInit();
    // The collider sits on a child of the area, so the dropper has to get from the collider's
    // object to the LootDropArea above it. The trigger methods are called directly, without a
    // physics step.
    GameObject* trigger = scene->CreateObject("Trigger", area->gameObject);
    auto* collider = trigger->AddComponent<BoxCollider>();
    dropper->OnTriggerEnter(*collider);
    EXPECT_FALSE(dropper->isEntered);
    trigger->tag = LootDropArea::kTag;
    dropper->OnTriggerEnter(*collider);
    EXPECT_TRUE(dropper->isEntered);
    EXPECT_EQ(dropper->currentLootDropArea.get(), area);
    dropper->OnTriggerExit(*collider);
    EXPECT_FALSE(dropper->isEntered);
}

}  // namespace
