#pragma once

#include <vector>

#include "platform/objects/ObjectWatcher.h"
#include "platform/physics/PhysicsChangedColliders.h"

struct PhysicsColliderEntry;

// The watcher of one object while it has colliders in the world: a change of its pose or layer lists
// its colliders as changed.
class PhysicsObjectWatch final : public ObjectWatcher {
  public:
    PhysicsObjectWatch(GameObject& object, PhysicsChangedColliders& changed);
    ~PhysicsObjectWatch();
    PhysicsObjectWatch(const PhysicsObjectWatch&) = delete;
    PhysicsObjectWatch& operator=(const PhysicsObjectWatch&) = delete;

    void Add(PhysicsColliderEntry& entry) { entries_.push_back(&entry); }
    // Forgets the collider; true when none is left.
    bool Remove(PhysicsColliderEntry& entry);

    void PoseStale(GameObject&) override { ListAsChanged(); }
    void LayerChanged(GameObject&) override { ListAsChanged(); }

  private:
    void ListAsChanged();

    GameObject& object_;
    PhysicsChangedColliders& changed_;
    std::vector<PhysicsColliderEntry*> entries_;  // usually one
};
