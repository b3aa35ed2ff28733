#pragma once

#include <string>

#include "platform/time/WallClock.h"

// A wall-clock moment kept in the store under a key, as round-trip date text, and the real time that has
// passed since it. A key never written, or holding text that is no such date (damaged, or written in
// another format), reads as no moment: a zero span.
class SpentTime {
  public:
    // The span since the stored moment (zero without one); the stored moment becomes now.
    static WallClock::Duration GetSpentTime(const std::string& key);
    // The span since the stored moment (zero without one); stores nothing.
    static WallClock::Duration ReadSpentTime(const std::string& key);
    static void SaveSpentTime(const std::string& key);
    static void Reset(const std::string& key);
    static void Delete(const std::string& key);
};
