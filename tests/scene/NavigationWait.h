#pragma once

#include <functional>

#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"
#include "player/NavigationController.h"

// Runs frames with `runFrame` until the navigation mesh that `navigation` last asked for is in use, at
// most `frameLimit` of them. Before each frame it waits for the builds under way, as headless runs do,
// so the game reaches the same frame with its mesh however fast the machine's worker threads are.
inline bool RunUntilNavigationIsBuilt(const NavigationController& navigation,
                                      const std::function<void()>& runFrame, int frameLimit = 5000) {
    NavigationWorld& world = navigation.gameObject->scene().service<NavigationWorld>();
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (navigation.asyncOperation && navigation.asyncOperation->isDone())
            return true;
        world.WaitForBuilds();
        runFrame();
    }
    return false;
}
