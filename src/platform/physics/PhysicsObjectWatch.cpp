/*
 * Registers with its object for as long as it lives, and turns each notification into entries on
 * the shared list of changed colliders.
 */
#include "platform/physics/PhysicsObjectWatch.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

PhysicsObjectWatch::PhysicsObjectWatch(GameObject& object, PhysicsChangedColliders& changed)
    : object_(object), changed_(changed) {
    object_.SetWatcher(this);
}

PhysicsObjectWatch::~PhysicsObjectWatch() {
    // The object must outlive this watch.
    object_.SetWatcher(nullptr);
}

bool PhysicsObjectWatch::Remove(PhysicsColliderEntry& entry) {
    std::erase(entries_, &entry);
    return entries_.empty();
}

void PhysicsObjectWatch::ListAsChanged() {
    for (PhysicsColliderEntry* entry : entries_)
        changed_.Add(*entry);
}
