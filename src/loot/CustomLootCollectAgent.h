#pragma once

#include <string>

#include "platform/objects/Component.h"

class LootCustomCollector;

// A trigger that sends the custom collectors it touches flying to its collect point.
class CustomLootCollectAgent : public Component {
  public:
    std::string targetTag = "TriggerEnterZone";  // tag an entering object must carry
    Transform* collectTRansform = nullptr;       // the collect point handed to the collectors

    void OnTriggerEnter(Collider& other) override;
    void OnZoneENter(LootCustomCollector* lootCustomCollector);
};
