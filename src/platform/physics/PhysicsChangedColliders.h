#pragma once

#include <vector>

struct PhysicsColliderEntry;

// The colliders the next sync reads again, each listed once: a sync reads no other collider.
class PhysicsChangedColliders {
  public:
    void Add(PhysicsColliderEntry& entry);
    // Drops a collider that leaves the world.
    void Remove(PhysicsColliderEntry& entry);
    void Clear();
    // Puts the list in the order of the world's colliders, so that Bullet sees its objects change in the
    // same order however the changes came in.
    void SortBySlot();

    size_t size() const { return entries_.size(); }
    PhysicsColliderEntry& operator[](size_t index) const { return *entries_[index]; }

  private:
    std::vector<PhysicsColliderEntry*> entries_;
};
