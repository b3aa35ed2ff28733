#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/WallClock.h"

// Moments as round-trip date text: the local date and time with seven fraction digits and the local
// offset, "2026-03-01T14:05:09.1234567+01:00" (a moment in UTC may also end in "Z").
class RoundTripDate {
  public:
    // The moment in the machine's time zone (the TZ environment variable when it is set).
    static std::string Format(WallClock::TimePoint moment);
    // The moment the text names, or nothing when it is not round-trip text of a real date and time.
    static std::optional<WallClock::TimePoint> Parse(std::string_view text);
};
