#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// A plain enter-only switch in the world, on the same object as its trigger collider: the character's
// TriggerEnterAgent fires `onAgentEnter` when the character walks in. Leaving does nothing.
class TriggerEnterZone : public Component {
  public:
    static constexpr const char* kTag = "TriggerEnterZone";

    EventList<> onAgentEnter;

    void OnAgentEnter();
};
