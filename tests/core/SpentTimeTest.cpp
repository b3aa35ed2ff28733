/*
 * Checks the time span between a moment kept as date text in the preference store and the wall
 * clock. GetSpentTime measures and then stores now, so calling it again without moving the clock
 * gives zero, while ReadSpentTime leaves the store untouched. The clock is held and moved by
 * Advance, which lets spans be compared exactly instead of within a tolerance.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/SpentTime.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/RoundTripDate.h"
#include "support/TimeZoneScope.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "clock";

// Each case runs in both time zones, with the wall clock held at a fixed moment.
class SpentTimeTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        PreferenceStore::Open(":memory:");
        WallClock::Set(
            WallClock::TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1).time_since_epoch()) +
            13h + 5min);
    }
    void TearDown() override {
        // The clock override and the open store are both global, so they are undone for whatever
        // test follows.
        WallClock::UseSystemClock();
        PreferenceStore::Close();
    }

    static void StoreMoment(WallClock::TimePoint moment) {
        PreferenceStore::SetString(kKey, RoundTripDate::Format(moment));
    }
    // Empty when the stored text does not parse, so comparing it with Now() also fails if nothing
    // valid was written.
    static std::optional<WallClock::TimePoint> StoredMoment() {
        return RoundTripDate::Parse(PreferenceStore::GetString(kKey));
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the zone covers
    // the whole case.
    TimeZoneScope zone{GetParam()};
};

TEST_P(SpentTimeTest, NoStoredMomentIsAZeroSpanAndNowIsStored) {
    EXPECT_EQ(SpentTime::GetSpentTime(kKey), 0s);
    EXPECT_EQ(StoredMoment(), WallClock::Now());
}

TEST_P(SpentTimeTest, GetMeasuresSinceTheStoredMomentAndStoresNow) {
    StoreMoment(WallClock::Now() - 3600s);
    EXPECT_EQ(SpentTime::GetSpentTime(kKey), 3600s);
    EXPECT_EQ(StoredMoment(), WallClock::Now());
    // The first call moved the stored moment up to the held clock, so nothing is left to measure.
    EXPECT_EQ(SpentTime::GetSpentTime(kKey), 0s);
}

TEST_P(SpentTimeTest, ReadMeasuresWithoutStoring) {
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 0s);
    EXPECT_FALSE(PreferenceStore::HasKey(kKey));
    StoreMoment(WallClock::Now() - 90s);
    WallClock::Advance(10s);
    // 90 s before the start plus 10 s of advance make 100 s. The repeated read gives the same,
    // which it could not if the first had stored now.
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 100s);
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 100s);
}

// A clock set back since the moment was stored gives the negative span as it is.
TEST_P(SpentTimeTest, AStoredMomentInTheFutureIsANegativeSpan) {
    StoreMoment(WallClock::Now() + 3600s);
    EXPECT_EQ(SpentTime::GetSpentTime(kKey), -3600s);
    EXPECT_EQ(StoredMoment(), WallClock::Now());
}

TEST_P(SpentTimeTest, TextThatIsNoDateIsAZeroSpanAndIsRewritten) {
    for (const char* damaged : {"yesterday", "2026-03-01 13:05", "", "1772370309"}) {
        PreferenceStore::SetString(kKey, damaged);
        // Read has to come before Get: Get replaces the damaged text with a valid moment, and Read
        // would then no longer meet it.
        EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 0s) << damaged;
        EXPECT_EQ(SpentTime::GetSpentTime(kKey), 0s) << damaged;
        EXPECT_EQ(StoredMoment(), WallClock::Now()) << damaged;
    }
}

TEST_P(SpentTimeTest, SaveAndResetStoreNowAndDeleteForgets) {
    SpentTime::SaveSpentTime(kKey);
    WallClock::Advance(5s);
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 5s);
    SpentTime::Reset(kKey);
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 0s);
    SpentTime::Delete(kKey);
    EXPECT_FALSE(PreferenceStore::HasKey(kKey));
}

INSTANTIATE_TEST_SUITE_P(Zones, SpentTimeTest, ::testing::ValuesIn(TimeZoneScope::kZones));

}  // namespace
