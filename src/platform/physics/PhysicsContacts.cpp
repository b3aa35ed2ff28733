/*
 * Turns the touches that the dispatcher recorded into a sorted list of trigger contacts, one for
 * each pair of colliders. Each touch is resolved to its two collider entries, filtered by layer,
 * and stored in a fixed order of ids.
 */
#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBullet.h"

namespace {

GameObject* BodyObject(const PhysicsColliderEntry& entry) {
    return entry.body ? entry.body->rigidbody->gameObject : nullptr;
}

PhysicsContact MakeContact(const PhysicsColliderEntry& first, const PhysicsColliderEntry& second) {
    // The lower id becomes A, so touches reported as (7, 3) and (3, 7) both give idA 3 and idB 7
    // and can be recognised as the same pair.
    const bool firstIsA = first.id < second.id;
    const PhysicsColliderEntry& a = firstIsA ? first : second;
    const PhysicsColliderEntry& b = firstIsA ? second : first;
    return {.idA = a.id,
            .idB = b.id,
            .colliderA = a.collider,
            .colliderB = b.collider,
            .objectA = a.collider->gameObject,
            .bodyObjectA = BodyObject(a),
            .objectB = b.collider->gameObject,
            .bodyObjectB = BodyObject(b)};
}

}  // namespace

std::vector<PhysicsContact> PhysicsWorld::Impl::CollectTriggerContacts() const {
    std::vector<PhysicsContact> contacts;
    for (const PhysicsTriggerTouch& touch : dispatcher_.triggerTouches()) {
        // A body's contact names the part of its compound that touched.
        const PhysicsColliderEntry* a = PartOf(touch.objectA, touch.childA);
        const PhysicsColliderEntry* b = PartOf(touch.objectB, touch.childB);
        if (a && b && a != b && Physics::LayersCollide(a->config.layer, b->config.layer))
            contacts.push_back(MakeContact(*a, *b));
    }
    // Sorting comes first because std::unique drops only neighbouring duplicates, such as several
    // touches between the same two colliders.
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(
        std::unique(contacts.begin(), contacts.end(),
                    [](const PhysicsContact& x, const PhysicsContact& y) { return x.SamePair(y); }),
        contacts.end());
    return contacts;
}
