/*
 * Keeps a spawn point busy from the start of a flight to its end and runs its event lists; both
 * custom delays are measured from the flight's start.
 */
#include "enemies/EnemieSpawner.h"

void EnemieSpawner::OnStartSpawn() {
    isOnSpawn = true;
    onStartSpawn.Invoke();
    InvokeAfter(onCustomStart, customStartDelay);
    InvokeAfter(onCustomEnd, customEndDelay);
}

void EnemieSpawner::OnEndSpawn() {
    isOnSpawn = false;
    onEndSpawn.Invoke();
}

void EnemieSpawner::SetActiveSpawner(bool value) {
    isActive = value;
}

void EnemieSpawner::InvokeAfter(const EventList<>& list, float delay) {
    if (delay > 0.0f)
        StartCoroutine(InvokeRoutine(list, delay));
    else
        list.Invoke();
}

// `list` is held by reference during the wait, so it must outlive it, as the member lists do.
Routine EnemieSpawner::InvokeRoutine(const EventList<>& list, float delay) {
    co_await WaitForSeconds(delay);
    list.Invoke();
}
