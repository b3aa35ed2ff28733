/*
 * An optional held moment overrides the system clock; once set, time moves only through Set and
 * Advance.
 */
#include "platform/time/WallClock.h"

WallClock::TimePoint WallClock::Now() {
    return setMoment_.value_or(std::chrono::system_clock::now());
}

void WallClock::Set(TimePoint moment) {
    setMoment_ = moment;
}

void WallClock::Advance(Duration span) {
    setMoment_ = Now() + span;
}

void WallClock::UseSystemClock() {
    setMoment_.reset();
}
