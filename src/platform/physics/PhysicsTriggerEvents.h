#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects/WeakRef.h"

class Collider;
class GameObject;

// Two colliders touching after a step, at least one of them a trigger. `idA` is the lower of the two
// registration ids; each side keeps the objects that hear its events.
struct PhysicsContact {
    uint64_t idA = 0;
    uint64_t idB = 0;
    WeakRef<Collider> colliderA;
    WeakRef<Collider> colliderB;
    WeakRef<GameObject> objectA;
    WeakRef<GameObject> bodyObjectA;  // the object of A's rigid body; empty when A has none
    WeakRef<GameObject> objectB;
    WeakRef<GameObject> bodyObjectB;

    bool SamePair(const PhysicsContact& other) const { return idA == other.idA && idB == other.idB; }
    bool operator<(const PhysicsContact& other) const {
        return idA != other.idA ? idA < other.idA : idB < other.idB;
    }
};

// Turns the contacts of consecutive steps into OnTriggerExit, OnTriggerEnter and OnTriggerStay calls.
class PhysicsTriggerEvents {
  public:
    // `current`: this step's contacts, sorted, each pair once. Reports exits of pairs from the last step
    // that are gone, then enters of new pairs, then stays of pairs that remain.
    void Report(std::vector<PhysicsContact> current);

  private:
    enum class Phase { Enter, Stay, Exit };
    using Contacts = std::vector<PhysicsContact>;

    // Delivers each contact of `from` whose pair is (inOther) or is not (!inOther) in `other`; both sorted.
    static void DeliverEach(Phase phase, const Contacts& from, const Contacts& other, bool inOther);
    static void Deliver(Phase phase, const PhysicsContact& contact);
    static void Notify(Phase phase, const WeakRef<GameObject>& target, const WeakRef<Collider>& other);

    std::shared_ptr<const Contacts> previous_ = std::make_shared<const Contacts>();
};
