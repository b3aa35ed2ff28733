/*
 * Checks how a world's chests come back over time: play time and time away add up in one timer,
 * each full respawn time activates a free chest in an open room, and what is left over stays on
 * the timer. A saved clock, timer or chest list goes into PreferenceStore before the scene is
 * built, because Init reads it. The tests then run frames, move the player or report focus
 * changes, and compare the active chests, the timer and the saved values. The suite repeats in
 * several time zones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/DeltaTimeController.h"
#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/RoundTripDate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "player/PlayerController.h"
#include "support/ClockSceneFixture.h"
#include "ui/UIIndicator.h"
#include "ui/UIIndicatorsController.h"
#include "world/Chest.h"
#include "world/Quest.h"
#include "world/Room.h"
#include "world/WorldChests.h"

namespace {

// The keeper is given kClockKey in BuildChests, while the other two keys must match what the
// chests use for a world named "Yard".
constexpr const char* kClockKey = "Yard_chestsClock";
constexpr const char* kSavedChests = "SavedChests Yard";
constexpr const char* kTimer = "ChestsTimer Yard";

// World "Yard" with an open and a closed room, four chests (0, 1 and 3 in the open room, 2 in the
// closed one) standing 10 apart along x, a time keeper, a player far away and the screen-edge arrows.
class ChestTest : public ClockSceneFixture {
  protected:
    void SetUp() override {
        ClockSceneFixture::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        Random::InitState(3);
    }

    // Builds the scene and then initialises the chests, so saved state must be in the store before
    // this call. Clearing `chests` lets a test build again in a loop, since the old pointers
    // belong to the scene before; `shown` is not cleared.
    void BuildChests(float respawnTime = 60.0f) {
        chests.clear();
        Build([this, respawnTime](Scene& s) {
            auto* worlds = s.CreateObject("WorldsController")->AddComponent<WorldsController>();
            auto* world = s.CreateObject("Yard", worlds->gameObject)->AddComponent<World>();
            world->worldName = "Yard";
            worlds->currentWorld = world;
            openRoom = s.CreateObject("Yard_Room_1", world->gameObject)->AddComponent<Room>();
            openRoom->isOpen = true;
            closedRoom = s.CreateObject("Yard_Room_2", world->gameObject)->AddComponent<Room>();
            worldChests = s.CreateObject("WorldChests", world->gameObject)->AddComponent<WorldChests>();
            worldChests->respawnTime = respawnTime;
            keeper = worldChests->gameObject->AddComponent<DeltaTimeController>();
            keeper->key = kClockKey;
            worldChests->deltaTimeController = keeper;
            for (int i = 0; i < 4; ++i)
                chests.push_back(MakeChest(s, i, i == 2 ? closedRoom : openRoom));
            player = s.CreateObject("Player")->AddComponent<PlayerController>();
            // Far from the chests, because a chest activated close to the player stays hidden
            // until the player leaves.
            player->transform().SetPosition({0.0f, 0.0f, -100.0f});
            AddIndicators(s);
        });
        worldChests->Init();
    }

    static void AddIndicators(Scene& s) {
        s.CreateObject("Camera")->AddComponent<Camera>();
        auto* ring = s.CreateObject("Indicators")->AddComponent<UIIndicatorsController>();
        ring->indicators.push_back(
            {UIIndicatorsController::IndicatorType::Chest, Prefab([](Scene& scene, GameObject* parent) {
                 GameObject* arrow = scene.CreateObject("ChestIndicator", parent);
                 arrow->AddComponent<UIRect>();
                 arrow->AddComponent<CanvasGroup>();
                 arrow->AddComponent<UIIndicator>();
                 return arrow;
             })});
    }

    static bool ArrowShown(const Chest& chest) {
        return chest.uIIndicator && chest.uIIndicator->gameObject->activeSelf();
    }

    // One index serves as name, place along x and the value recorded in `shown`, so Active() and
    // the saved list speak of the same numbers. The room is set by pointer; the object itself sits
    // under WorldChests.
    Chest* MakeChest(Scene& s, int index, Room* room) {
        GameObject* object = s.CreateObject("Chest_" + std::to_string(index), worldChests->gameObject);
        object->transform.SetPosition({10.0f * index, 0.0f, 0.0f});
        auto* chest = object->AddComponent<Chest>();
        chest->roomOwner = room;
        chest->chestBody = s.CreateObject("Body", object);
        chest->actionAreaBody = s.CreateObject("ActionArea", object);
        chest->onActivate.AddListener([this, index] { shown.push_back(index); });
        return chest;
    }

    // The game last ran `seconds` ago, with the chests' timer saved at `timer`.
    static void ClosedFor(double seconds, float timer) {
        const auto span =
            std::chrono::duration_cast<WallClock::Duration>(std::chrono::duration<double>(seconds));
        // A negative `seconds` puts the stored moment after now, which is how a clock set back is
        // played out.
        PreferenceStore::SetString(kClockKey, RoundTripDate::Format(WallClock::Now() - span));
        PreferenceStore::SetFloat(kTimer, timer);
    }

    // Walks the chests by index, so the result is ascending whatever order they were activated in.
    std::vector<int> Active() const {
        std::vector<int> active;
        for (size_t i = 0; i < chests.size(); ++i) {
            if (chests[i]->isActivated)
                active.push_back(static_cast<int>(i));
        }
        return active;
    }

    // Looks at the body, not the chest object: a chest waiting for the player to step away is
    // active while its body is hidden.
    static bool Visible(const Chest& chest) { return chest.chestBody->activeInHierarchy(); }

    WorldChests* worldChests = nullptr;
    DeltaTimeController* keeper = nullptr;
    Room* openRoom = nullptr;
    Room* closedRoom = nullptr;
    PlayerController* player = nullptr;
    std::vector<Chest*> chests;
    std::vector<int> shown;
};

TEST_P(ChestTest, TimeAwayActivatesAChestPerRespawnTimeAndTheTimerCountsOnFromTheRest) {
    // 200 s away plus 10 s on the timer make 210 s: three respawns of 60 s and 30 s over. The
    // three chests of the open room are then all active, so the 30 s are dropped.
    ClosedFor(200.0, 10.0f);
    BuildChests();
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(PreferenceStore::GetString(kSavedChests), "0 1 3");
    EXPECT_TRUE(worldChests->isFull);  // no chest is left free: the timer stops at 0
    EXPECT_EQ(PreferenceStore::GetFloat(kTimer), 0.0f);
}

TEST_P(ChestTest, TheTimerCountsGameSecondsAndKeepsWhatIsLeftOver) {
    // 100 s away plus 10 s saved make 110 s: one chest for 60 s, and 50 s left on the timer.
    ClosedFor(100.0, 10.0f);
    BuildChests();
    EXPECT_EQ(Active().size(), 1u);
    EXPECT_NEAR(worldChests->timer, 50.0, 1e-3);
    RunSeconds(9.5);
    EXPECT_EQ(Active().size(), 1u);
    // 59.5 s have built up but 59 is stored, because the timer moves in whole-second steps.
    EXPECT_NEAR(PreferenceStore::GetFloat(kTimer), 59.0f, 1e-3);
    RunSeconds(1.0);
    EXPECT_EQ(Active().size(), 2u);
    EXPECT_NEAR(worldChests->timer, 0.0, 1e-3);
}

TEST_P(ChestTest, NoTimeAwayLeavesTheTimerWhereItWasSaved) {
    ClosedFor(0.0, 42.0f);
    BuildChests();
    EXPECT_TRUE(Active().empty());
    EXPECT_NEAR(worldChests->timer, 42.0, 1e-3);
    EXPECT_FALSE(worldChests->isFull);
}

TEST_P(ChestTest, WithoutAFreeChestTheTimeAwayIsNotCountedAndTheTimerIsZero) {
    // The three chests of the open room are already active, so the time away has nothing to bring
    // back and the saved 20 s give way to 0.
    PreferenceStore::SetString(kSavedChests, "0 1 3");
    ClosedFor(500.0, 20.0f);
    BuildChests();
    EXPECT_TRUE(worldChests->isFull);
    EXPECT_EQ(worldChests->timer, 0.0);
    EXPECT_EQ(PreferenceStore::GetFloat(kTimer), 0.0f);
}

TEST_P(ChestTest, TheSavedListActivatesTheChestsItNames) {
    struct Case {
        const char* saved;
        std::vector<int> active;
        const char* resaved;
    };
    // Parts that name no chest (never written by the game) are passed over.
    for (const Case& c : {Case{"", {}, ""}, Case{"0 3", {0, 3}, "0 3"}, Case{"3 0", {0, 3}, "0 3"},
                          Case{"x 1 99 -2  3.5 1", {1}, "1"}}) {
        // The last case mixes a word, an index past the end, a negative number, an empty part
        // between two spaces, a fraction and a repeated 1, which leaves just chest 1. The list is
        // written back in index order, so "3 0" becomes "0 3".
        PreferenceStore::DeleteAll();
        PreferenceStore::SetString(kSavedChests, c.saved);
        BuildChests();
        EXPECT_EQ(Active(), c.active) << c.saved;
        if (!c.active.empty())
            EXPECT_EQ(PreferenceStore::GetString(kSavedChests), c.resaved) << c.saved;
    }
}

// A stored moment an hour in the future: the clock was set back. The timer goes back no further than 0
// and counts on from there.
TEST_P(ChestTest, AClockSetBackLeavesTheChestsWaitingAndTheTimerRunning) {
    // Taken as it is, -3600 s plus 10 s would put the timer at -3590 and hold the chests back for
    // about an hour. From 0, a respawn time of 5 s brings one back within 5.5 s.
    ClosedFor(-3600.0, 10.0f);
    BuildChests(5.0f);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(worldChests->timer, 0.0);
    RunSeconds(5.5);
    EXPECT_EQ(Active().size(), 1u);
}

TEST_P(ChestTest, DamagedSavesCountAsNothingAway) {
    // Neither text is accepted as a stored moment. The NaN timer has to become 0, since NaN stays
    // NaN whatever is added and would never compare as having reached the respawn time.
    for (const char* damaged : {"not a date", "2026-03-01 13:00"}) {
        PreferenceStore::DeleteAll();
        PreferenceStore::SetString(kClockKey, damaged);
        PreferenceStore::SetFloat(kTimer, std::nanf(""));
        BuildChests();
        EXPECT_TRUE(Active().empty()) << damaged;
        EXPECT_EQ(worldChests->timer, 0.0) << damaged;
        EXPECT_TRUE(RoundTripDate::Parse(PreferenceStore::GetString(kClockKey))) << damaged;
    }
}

TEST_P(ChestTest, OpeningAChestOfAFullWorldStartsTheTimerAgain) {
    ClosedFor(1000.0, 0.0f);
    BuildChests(5.0f);
    ASSERT_TRUE(worldChests->isFull);
    chests[1]->DeactivateChest();
    EXPECT_EQ(PreferenceStore::GetString(kSavedChests), "0 3");
    EXPECT_FALSE(worldChests->isFull);
    // Chest 1 is the one free chest in an open room, so the pick is certain; chest 2 stays out
    // because its room is closed.
    RunSeconds(5.5);
    EXPECT_EQ(Active(), (std::vector<int>{0, 1, 3}));
}

TEST_P(ChestTest, ARoomOpeningActivatesOneOfItsChestsAndLeavesTheTimer) {
    BuildChests();
    worldChests->timer = 12.0;
    closedRoom->isOpen = true;
    worldChests->ActivateChestOnRoomOpen(*closedRoom);
    EXPECT_EQ(Active(), (std::vector<int>{2}));
    EXPECT_EQ(worldChests->timer, 12.0);

    // A room that owns no chest activates nothing, and with spawnOnRoomOpen off even a room with
    // three free chests is left as it is.
    Room* empty = closedRoom->gameObject->AddComponent<Room>();
    worldChests->ActivateChestOnRoomOpen(*empty);
    worldChests->spawnOnRoomOpen = false;
    worldChests->ActivateChestOnRoomOpen(*openRoom);
    EXPECT_EQ(Active(), (std::vector<int>{2}));
}

TEST_P(ChestTest, TimeAwayWhileUnfocusedCountsWhenFocusReturns) {
    BuildChests();
    RunSeconds(2.0);
    // 2 s played plus 130 s away make 132 s: two respawns of 60 s and 12 s over.
    keeper->OnApplicationFocus(false);
    Away(130.0);
    keeper->OnApplicationFocus(true);
    EXPECT_EQ(Active().size(), 2u);
    EXPECT_NEAR(worldChests->timer, 12.0, 1e-3);
}

// Frames that run on while the game is unfocused do not count a second time on top of the time away.
TEST_P(ChestTest, FramesRunWhileUnfocusedCountOnce) {
    BuildChests();
    RunSeconds(2.0);
    worldChests->OnApplicationFocus(false);
    keeper->OnApplicationFocus(false);
    // Counted once, 2 s plus 70 s give one chest and leave 12 s. Counted as frames and again as
    // time away they would make 142 s, which is two chests and 22 s.
    RunSeconds(70.0);
    EXPECT_TRUE(Active().empty());
    worldChests->OnApplicationFocus(true);
    keeper->OnApplicationFocus(true);
    EXPECT_EQ(Active().size(), 1u);
    EXPECT_NEAR(worldChests->timer, 12.0, 1e-2);
}

TEST_P(ChestTest, AChestActivatedUnderThePlayerShowsOnceThePlayerHasSteppedAway) {
    BuildChests();
    player->transform().SetPosition(chests[3]->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    worldChests->ActivateChest(*chests[3]);
    EXPECT_TRUE(chests[3]->gameObject->activeSelf());
    EXPECT_FALSE(Visible(*chests[3]));
    EXPECT_TRUE(ArrowShown(*chests[3]));  // the arrow shows while the chest waits
    // The checks at 1, 2 and 3 s find the player 1 unit from the chest. The player then leaves;
    // 3.5 s falls between two checks, and the one at 4 s shows the chest before the test looks at
    // 4.1 s.
    RunSeconds(3.0);
    EXPECT_FALSE(Visible(*chests[3]));
    player->transform().SetPosition({0.0f, 0.0f, -100.0f});
    RunSeconds(0.5);
    EXPECT_FALSE(Visible(*chests[3]));  // measured once a second
    RunSeconds(0.6);
    EXPECT_TRUE(Visible(*chests[3]));
    EXPECT_EQ(shown, (std::vector<int>{3}));
}

TEST_P(ChestTest, AChestWaitingForItsQuestAsksForNoIndicatorUntilTheQuestCompletes) {
    BuildChests();
    auto* quest = scene->CreateObject("Quest")->AddComponent<Quest>();
    quest->key = "q";
    // Hands the callback straight back, because a quest fires onComplete only when its action
    // listener calls it.
    quest->onCompleteAction.AddListener([](const Quest::Callback& done) { done(); });
    chests[0]->reqQuest = quest;
    worldChests->ActivateChest(*chests[0]);
    EXPECT_FALSE(chests[0]->hasIndicator);
    quest->OnComplete();
    EXPECT_TRUE(chests[0]->hasIndicator);
    EXPECT_TRUE(ArrowShown(*chests[0]));
    chests[1]->reqQuest = quest;
    worldChests->ActivateChest(*chests[1]);
    EXPECT_TRUE(ArrowShown(*chests[1]));
}

TEST_P(ChestTest, AnOpenedChestHidesItsArrowAndShowsItAgainWhenActiveAgain) {
    BuildChests();
    worldChests->ActivateChest(*chests[0]);
    UIIndicator* arrow = chests[0]->uIIndicator;
    ASSERT_TRUE(ArrowShown(*chests[0]));
    chests[0]->DeactivateChest();
    EXPECT_FALSE(ArrowShown(*chests[0]));
    worldChests->ActivateChest(*chests[0]);
    RunSeconds(0.1);
    EXPECT_TRUE(ArrowShown(*chests[0]));
    EXPECT_EQ(chests[0]->uIIndicator, arrow);  // made once per chest
}

INSTANTIATE_TEST_SUITE_P(Zones, ChestTest, ::testing::ValuesIn(TimeZoneScope::kZones));

}  // namespace
