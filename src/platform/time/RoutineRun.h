#pragma once

#include "platform/time/CoroutineLibrary.h"
#include "platform/time/Routine.h"

class Component;

// One started routine: its outermost coroutine frame (which owns any nested ones), the innermost frame
// to resume next, and what it waits for.
struct RoutineRun {
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    bool finished = false;
    bool stopped = false;
    bool resuming = false;

    ~RoutineRun() {
        if (root)
            root.destroy();
    }
};
