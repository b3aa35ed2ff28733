#pragma once

#include <chrono>
#include <optional>

// The calendar clock: real time for what has to survive the game being closed (chest refills). Tests
// set it, so that nothing they check depends on the machine's clock.
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    // The system clock, or the moment the clock was set to.
    static TimePoint Now();
    // Holds the clock at `moment` until it is moved again or given back to the system.
    static void Set(TimePoint moment);
    // Moves a set clock on by `span` (backwards when negative); a clock not set starts from now.
    static void Advance(Duration span);
    static void UseSystemClock();

  private:
    static inline std::optional<TimePoint> setMoment_;
};
