#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// Lets a scene object that is not a loot object fly once to a collect point along the shared pick-up
// arc, when an agent's trigger touches it (CustomLootCollectAgent). Nothing goes into a bag.
class LootCustomCollector : public Component {
  public:
    float time = 0.5f;              // seconds of the flight
    bool disableOnComplete = true;  // hide this object when the flight has arrived
    bool randomRot = false;         // turn to a random angle about the vertical axis when the flight starts
    EventList<> onCollect;          // fires when the flight has arrived
    bool collected = false;         // set by the first Collect; later calls do nothing

    void Collect(Transform* collectTransform);

  private:
    Routine DropWithCustomCurveRoutine(Transform* collectTransform);
};
