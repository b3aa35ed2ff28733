/*
 * Passes the agent's call on to the listeners of `onAgentEnter`.
 */
#include "world/TriggerEnterZone.h"

void TriggerEnterZone::OnAgentEnter() {
    onAgentEnter.Invoke();
}
