#pragma once

#include <string_view>

// The game's own diagnostic lines, behind one switch that start-up turns off. Errors that players or
// content authors must see (bad content, damaged saves, bad arguments) go to stderr directly instead.
class Log {
  public:
    static inline bool enabled = true;
    static void Info(std::string_view message);
};
