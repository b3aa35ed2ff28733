#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBullet.h"

namespace {

// Bullet keeps contact points a little apart from touching; only touching or overlapping ones count.
constexpr float kTouchDistance = 0.0f;

bool IsTrigger(const btCollisionObject* object) {
    return object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider) &&
           static_cast<const PhysicsColliderEntry*>(object->getUserPointer())->config.isTrigger;
}

GameObject* BodyObject(const PhysicsColliderEntry& entry) {
    return entry.body ? entry.body->rigidbody->gameObject : nullptr;
}

PhysicsContact MakeContact(const PhysicsColliderEntry& first, const PhysicsColliderEntry& second) {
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
    const auto add = [&contacts](const btCollisionObject* objectA, int childA,
                                 const btCollisionObject* objectB, int childB) {
        // A body's contact names the part of its compound that touched.
        const PhysicsColliderEntry* a = PartOf(objectA, childA);
        const PhysicsColliderEntry* b = PartOf(objectB, childB);
        if (a && b && a != b && Physics::LayersCollide(a->config.layer, b->config.layer))
            contacts.push_back(MakeContact(*a, *b));
    };
    for (const PhysicsTriggerTouch& touch : dispatcher_.triggerTouches())
        add(touch.objectA, touch.childA, touch.objectB, touch.childB);
    // Trigger pairs that Bullet's own algorithms handle (meshes) leave their contacts in manifolds.
    const int manifoldCount = dispatcher_.getNumManifolds();
    for (int manifoldIndex = 0; manifoldIndex < manifoldCount; ++manifoldIndex) {
        const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(manifoldIndex);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        if (!IsTrigger(objectA) && !IsTrigger(objectB))
            continue;
        for (int pointIndex = 0; pointIndex < manifold->getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold->getContactPoint(pointIndex);
            if (point.getDistance() <= kTouchDistance)
                add(objectA, point.m_index0, objectB, point.m_index1);
        }
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(
        std::unique(contacts.begin(), contacts.end(),
                    [](const PhysicsContact& x, const PhysicsContact& y) { return x.SamePair(y); }),
        contacts.end());
    return contacts;
}
