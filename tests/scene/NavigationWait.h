#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "player/NavigationController.h"

// Runs frames with `runFrame` until the navigation mesh that `navigation` last asked for is in use, at
// most `frameLimit` of them; the builder works on its own thread, so each frame waits a little for it.
inline bool RunUntilNavigationIsBuilt(const NavigationController& navigation,
                                      const std::function<void()>& runFrame, int frameLimit = 5000) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (navigation.asyncOperation && navigation.asyncOperation->isDone())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runFrame();
    }
    return false;
}
