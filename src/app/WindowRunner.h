#pragma once

#include "app/LaunchOptions.h"

// Plays the game in a window: real time, capped at the frame rate the game asks for, the world drawn
// by the renderer and the interface over it. With --screenshot it runs a fixed 1/60 s step up to the
// asked time instead, writes that frame as a PNG and exits.
class WindowRunner {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr double kScreenshotStep = 1.0 / 60.0;
    static constexpr double kDefaultScreenshotSeconds = 2.0;

    // Returns the exit status: 0 when the player closes the window or the screenshot is written, 1 when
    // no display can be opened or the screenshot cannot be written.
    static int Run(const LaunchOptions& options);
};
