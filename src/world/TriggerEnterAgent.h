#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "world/TriggerEnterZone.h"

// On the character: when its body enters a trigger whose object is tagged `targetTag` and carries a
// TriggerEnterZone, that zone's `onAgentEnter` fires.
class TriggerEnterAgent : public Component {
  public:
    std::string targetTag = TriggerEnterZone::kTag;

    void OnZoneENter(TriggerEnterZone& triggerEnterZone);

    void OnTriggerEnter(Collider& other) override;
};
