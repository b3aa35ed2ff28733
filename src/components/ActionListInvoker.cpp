/*
 * Runs the list as a coroutine that suspends only for entries with a positive delay.
 */
#include "components/ActionListInvoker.h"

void ActionListInvoker::BeginActions(std::function<void()> onComplete) {
    StartCoroutine(InvokeActions(std::move(onComplete)));
}

// Taken by value, so the callback lives on in the coroutine across the waits.
Routine ActionListInvoker::InvokeActions(std::function<void()> onComplete) {
    for (const ActionToInvoke& entry : actionToInvokes) {
        if (entry.delay > 0.0f)
            co_await WaitForSeconds(entry.delay);
        entry.action.Invoke();
    }
    if (onComplete)
        onComplete();
}
