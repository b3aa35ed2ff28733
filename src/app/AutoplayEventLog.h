#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/AutoplayEvent.h"

// --event-log FILE: the autoplay report's events, one JSON line each, written at the end of the frame
// they happened in, so that a run cut short leaves what it did up to then.
class AutoplayEventLog {
  public:
    explicit AutoplayEventLog(const std::string& path);

    bool isOpen() const { return out_.is_open(); }
    // Writes the events after those written before; `events` only ever grows.
    void WriteNew(const std::vector<AutoplayEvent>& events);

  private:
    std::ofstream out_;
    size_t written_ = 0;
};
