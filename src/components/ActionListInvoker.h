#pragma once

#include <functional>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// Fires a list of actions one after another, each after its own delay (seconds of game time) from the
// one before; a delay of 0 or less fires in the same frame as the previous action.
class ActionListInvoker : public Component {
  public:
    struct ActionToInvoke {
        float delay = 0.0f;
        EventList<> action;
    };

    std::vector<ActionToInvoke> actionToInvokes;

    // Starts one run through the list; a run already under way goes on beside it.
    void BeginActions();
    void BeginActions(std::function<void()> onComplete);

  private:
    Routine ActionsRoutine(std::function<void()> onComplete);
};
