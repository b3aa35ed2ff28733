/*
 * Keeps a list of pointers to entries it does not own, with a flag on each entry that is set and
 * cleared along with its place in the list, so that a repeated add costs one test and no search.
 */
#include "platform/physics/PhysicsChangedColliders.h"

#include <algorithm>

#include "platform/physics/PhysicsBullet.h"

void PhysicsChangedColliders::Add(PhysicsColliderEntry& entry) {
    if (entry.changed)
        return;
    entry.changed = true;
    entries_.push_back(&entry);
}

void PhysicsChangedColliders::Remove(PhysicsColliderEntry& entry) {
    if (!entry.changed)
        return;
    entry.changed = false;
    std::erase(entries_, &entry);
}

void PhysicsChangedColliders::Clear() {
    // The flags must drop before the list is emptied, or Add would skip these colliders from then
    // on.
    for (PhysicsColliderEntry* entry : entries_)
        entry->changed = false;
    entries_.clear();
}

void PhysicsChangedColliders::SortBySlot() {
    // Not std::ranges::sort: the browser build's standard library lacks it.
    std::sort(entries_.begin(), entries_.end(),
              [](const PhysicsColliderEntry* a, const PhysicsColliderEntry* b) { return a->slot < b->slot; });
}
