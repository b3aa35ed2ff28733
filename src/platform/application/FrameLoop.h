#pragma once

#include <functional>

// Runs the window's frames. On desktops it loops, holding the frames to Application::targetFrameRate;
// in the browser the page calls one frame per animation frame (the browser paces them) and Run never
// returns: the page lives on, and what the caller has on its stack stays in place for the frames.
class FrameLoop {
  public:
    // Calls `frame` until it returns false.
    static void Run(std::function<bool()> frame);
};
