#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

// Runs the game with no window and a fixed 1/60 s step, as fast as the machine allows, for the frames
// asked for (with --until-wrap, only until the autoplay run has come round to world 1 again).
class HeadlessRunner {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    static int Run(const LaunchOptions& options, std::ostream& out);
};
