#pragma once

#include "app/LaunchOptions.h"

// Plays the game in a window with real time, capped at the frame rate the game asks for.
class WindowRunner {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    // Returns the exit status: 0 when the player closes the window, 1 when no display can be opened.
    static int Run(const LaunchOptions& options);
};
