/*
 * Checks that a wall clock moment survives being written as text and read back, down to 100 ns.
 * The zone tests run once for each ZoneCase under that zone, so writing and reading are also tried
 * away from UTC. The last test feeds the reader text it must turn down.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/time/RoundTripDate.h"
#include "support/TimeZoneScope.h"

namespace {

using namespace std::chrono;

// 2026-03-01 13:05:09.1234567 UTC.
WallClock::TimePoint Moment() {
    return WallClock::TimePoint(
        duration_cast<WallClock::Duration>(sys_days(year(2026) / March / 1).time_since_epoch() + hours(13) +
                                           minutes(5) + seconds(9) + nanoseconds(123456700)));
}

struct ZoneCase {
    const char* zone;
    const char* text;  // the moment as that zone writes it
};

class RoundTripDateZoneTest : public ::testing::TestWithParam<ZoneCase> {
  protected:
    // As a member it lives exactly as long as one test, since gtest makes a fresh fixture for
    // each.
    TimeZoneScope zone{GetParam().zone};
};

TEST_P(RoundTripDateZoneTest, WritesTheLocalTimeWithSevenFractionDigitsAndTheOffset) {
    EXPECT_EQ(RoundTripDate::Format(Moment()), GetParam().text);
}

TEST_P(RoundTripDateZoneTest, ReadsBackWhatItWrites) {
    // One microsecond is ten units of the seventh fraction digit, so .1234567 has to become
    // .1234577 in the text and come back unchanged.
    const WallClock::TimePoint moments[] = {Moment(), Moment() - hours(24 * 200), Moment() + microseconds(1)};
    for (const WallClock::TimePoint moment : moments)
        EXPECT_EQ(RoundTripDate::Parse(RoundTripDate::Format(moment)), moment);
}

// Text written in any zone names the same moment, whichever zone reads it.
TEST_P(RoundTripDateZoneTest, ReadsTextOfEveryOffsetAsTheSameMoment) {
    // 13:05 at +00:00, 18:35 at +05:30 and 08:05 at -05:00 are one instant, and Z reads as +00:00.
    for (const char* text : {"2026-03-01T13:05:09.1234567+00:00", "2026-03-01T18:35:09.1234567+05:30",
                             "2026-03-01T08:05:09.1234567-05:00", "2026-03-01T13:05:09.1234567Z"})
        EXPECT_EQ(RoundTripDate::Parse(text), Moment()) << text;
}

INSTANTIATE_TEST_SUITE_P(Zones, RoundTripDateZoneTest,
                         ::testing::Values(ZoneCase{"UTC", "2026-03-01T13:05:09.1234567+00:00"},
                                           ZoneCase{"Asia/Kolkata", "2026-03-01T18:35:09.1234567+05:30"}));

TEST(RoundTripDateTest, TextThatIsNotARoundTripDateReadsAsNothing) {
    // Near misses are refused like garbage: three fraction digits instead of seven, an offset
    // without its colon, a trailing space, 30 February and hour 24 each give nullopt, not a
    // corrected date.
    for (const char* text :
         {"", "garbage", "2026-03-01", "2026-03-01 13:05:09.1234567+00:00", "2026-03-01T13:05:09+00:00",
          "2026-03-01T13:05:09.123+00:00", "2026-03-01T13:05:09.1234567", "2026-03-01T13:05:09.1234567+0000",
          "2026-03-01T13:05:09.1234567+00:00 ", "2026-02-30T13:05:09.1234567+00:00",
          "2026-13-01T13:05:09.1234567+00:00", "2026-03-01T24:00:00.0000000+00:00",
          "2026-03-01T13:60:09.1234567+00:00", "2026-03-01T13:05:09.1234567+15:00",
          "2026-03-01T13:05:09.12345a7+00:00", "3/1/2026 1:05:09 PM", "1772370309"})
        EXPECT_EQ(RoundTripDate::Parse(text), std::nullopt) << text;
}

}  // namespace
