#pragma once

#include <functional>

// Runs the window's frames. On desktops it loops, holding the frames to Application::targetFrameRate;
// in the browser the page calls one frame per animation frame (the browser paces them) and Run returns
// to the page at once, the caller's stack unwound: there `frame` must own everything the frames use.
class FrameLoop {
  public:
    // Calls `frame` until it returns false.
    static void Run(std::function<bool()> frame);
};
