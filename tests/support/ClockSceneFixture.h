#pragma once

#include <chrono>
#include <cmath>

#include "platform/time/WallClock.h"
#include "support/StoreSceneFixture.h"
#include "support/TimeZoneScope.h"

// A scene fixture with a fresh store and a wall clock the test holds: frames move the wall clock on with
// the game clock, and time away from the game moves the wall clock alone. Its tests run in every zone
// of TimeZoneScope::kZones (instantiate them with ::testing::ValuesIn(TimeZoneScope::kZones)).
class ClockSceneFixture : public StoreSceneFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        WallClock::Set(
            WallClock::TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1).time_since_epoch()) +
            std::chrono::hours(13));
    }
    void TearDown() override {
        StoreSceneFixture::TearDown();
        WallClock::UseSystemClock();
    }

    // Frames of kStep for `seconds`, the wall clock going along.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            WallClock::Advance(
                std::chrono::duration_cast<WallClock::Duration>(std::chrono::duration<double>(kStep)));
            RunFrames(1);
        }
    }

    // Real time passing with the game closed or unfocused: no frames run.
    static void Away(double seconds) {
        WallClock::Advance(
            std::chrono::duration_cast<WallClock::Duration>(std::chrono::duration<double>(seconds)));
    }

    TimeZoneScope zone{GetParam()};
};
