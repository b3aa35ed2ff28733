#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

// One spawn point of a room: busy while an enemy flies out of it. Its lists (filled in content) run
// as a flight starts and ends, the custom ones after their own delays.
class EnemieSpawner : public Component {
  public:
    bool isOnSpawn = false;
    bool isActive = true;
    float customStartDelay = 0.0f;
    EventList<> onCustomStart;
    float customEndDelay = 0.0f;
    EventList<> onCustomEnd;
    EventList<> onStartSpawn;
    EventList<> onEndSpawn;

    bool isFree() const { return isActive && !isOnSpawn; }

    void OnStartSpawn();
    void OnEndSpawn();
    void SetActiveSpawner(bool value);

  private:
    // Runs `list` now, or after `delay` seconds when that is above 0.
    void InvokeAfter(const EventList<>& list, float delay);
    Routine InvokeRoutine(const EventList<>& list, float delay);
};
