#pragma once

#include <functional>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// Fires a list of content-bound actions one after another, each after its own delay (delays add up
// along the list; an entry with no delay fires in the same frame as the one before it).
class ActionListInvoker : public Component {
  public:
    struct ActionToInvoke {
        float delay = 0.0f;  // seconds after the entry before
        EventList<> action;
    };

    std::vector<ActionToInvoke> actionToInvokes;

    // Each call starts a run of its own, beside any under way; `onComplete` is called after the last.
    void BeginActions() { BeginActions(nullptr); }
    void BeginActions(std::function<void()> onComplete);

  private:
    Routine InvokeActions(std::function<void()> onComplete);
};
