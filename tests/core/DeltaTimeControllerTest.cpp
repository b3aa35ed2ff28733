/*
 * Checks how a time keeper stores the current moment and measures the time passed since it on
 * start-up and on the return of focus. BuildKeeper makes and initialises one, RunSeconds lets it
 * save as frames pass, and Away moves the clock without frames. The expected spans therefore
 * include the part of a second since the last save.
 */
#include <gtest/gtest.h>

#include "core/DeltaTimeController.h"
#include "core/SpentTime.h"
#include "platform/objects/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/ClockSceneFixture.h"

namespace {

constexpr const char* kKey = "lastSeen";

class DeltaTimeControllerTest : public ClockSceneFixture {
  protected:
    // A time keeper whose Init runs at its Start, as a world's chests start it.
    void BuildKeeper() {
        Build([this](Scene& s) {
            keeper = s.CreateObject("Keeper")->AddComponent<DeltaTimeController>();
            keeper->key = kKey;
            // Subscribed before Init so that no return is missed. The span is copied inside the
            // callback, which needs it to be set before the event is raised.
            keeper->onAfterLostFocus.Subscribe(
                [this] { measuredOnReturn.push_back(keeper->deltaTimeAfterPause); });
        });
        keeper->Init();
    }

    // The game closed for `seconds` after its last run, then started again.
    void RestartAfter(double seconds) {
        // The old scene goes first, so nothing of it can save during the absence. Until
        // BuildKeeper runs again, keeper must not be used.
        scene.reset();
        Away(seconds);
        measuredOnReturn.clear();
        BuildKeeper();
    }

    // Seconds from the stored moment to now: near zero just after a save, growing until the next.
    static double Unsaved() { return std::chrono::duration<double>(SpentTime::ReadSpentTime(kKey)).count(); }

    DeltaTimeController* keeper = nullptr;
    std::vector<double> measuredOnReturn;
};

TEST_P(DeltaTimeControllerTest, FirstRunMeasuresNothingAndStoresNow) {
    BuildKeeper();
    EXPECT_EQ(keeper->deltaTimeAfterPause, 0.0);
    EXPECT_TRUE(PreferenceStore::HasKey(kKey));
    EXPECT_NEAR(Unsaved(), 0.0, 1e-6);
}

TEST_P(DeltaTimeControllerTest, KeepsTheMomentFreshOnceASecond) {
    BuildKeeper();
    RunSeconds(2.5);
    EXPECT_NEAR(Unsaved(), 0.5, 0.02);
    RunSeconds(0.6);
    EXPECT_NEAR(Unsaved(), 0.1, 0.02);
}

TEST_P(DeltaTimeControllerTest, AStartMeasuresTheTimeTheGameWasClosed) {
    BuildKeeper();
    RunSeconds(4.5);
    RestartAfter(3600.0);
    // The last save was at 4.0 s, so the half second played after it counts too: 0.5 + 3600.
    EXPECT_NEAR(keeper->deltaTimeAfterPause, 3600.5, 0.02);
}

TEST_P(DeltaTimeControllerTest, ReturnOfFocusMeasuresTheTimeAwayOnce) {
    BuildKeeper();
    RunSeconds(3.3);
    keeper->OnApplicationFocus(false);
    Away(10.0);
    keeper->OnApplicationFocus(true);
    ASSERT_EQ(measuredOnReturn.size(), 1u);
    EXPECT_NEAR(measuredOnReturn[0], 10.3, 0.02);
    EXPECT_FALSE(keeper->lostFocus);
    // The second between saves counts anew from the return: one save at 1.0 s leaves 0.2.
    RunSeconds(1.2);
    EXPECT_NEAR(Unsaved(), 0.2, 0.02);
}

// While focus is away nothing is saved, however long the frames go on.
TEST_P(DeltaTimeControllerTest, LosingFocusFreezesTheMoment) {
    BuildKeeper();
    RunSeconds(1.5);
    keeper->OnApplicationFocus(false);
    RunSeconds(5.0);
    EXPECT_NEAR(Unsaved(), 5.5, 0.02);
    EXPECT_TRUE(measuredOnReturn.empty());
}

TEST_P(DeltaTimeControllerTest, FocusGainedWhileFocusedStopsSavingUntilTheNextReturn) {
    BuildKeeper();
    RunSeconds(2.5);
    keeper->OnApplicationFocus(true);
    EXPECT_TRUE(measuredOnReturn.empty());
    EXPECT_TRUE(keeper->lostFocus);
    RunSeconds(4.0);
    keeper->OnApplicationFocus(true);
    ASSERT_EQ(measuredOnReturn.size(), 1u);
    // The last save was at 2.0 s: 0.5 s before the first call and 4.0 s after it make 4.5.
    EXPECT_NEAR(measuredOnReturn[0], 4.5, 0.02);
}

TEST_P(DeltaTimeControllerTest, AClockSetBackIsPassedOnAsANegativeSpan) {
    BuildKeeper();
    RunSeconds(1.0);
    RestartAfter(-3600.0);
    EXPECT_NEAR(keeper->deltaTimeAfterPause, -3600.0, 0.02);
    EXPECT_NEAR(Unsaved(), 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Zones, DeltaTimeControllerTest, ::testing::ValuesIn(TimeZoneScope::kZones));

}  // namespace
