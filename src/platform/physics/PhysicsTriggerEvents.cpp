#include "platform/physics/PhysicsTriggerEvents.h"

#include <algorithm>
#include <iterator>

#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"

void PhysicsTriggerEvents::Report(std::vector<PhysicsContact> current) {
    std::vector<PhysicsContact> exits;
    std::vector<PhysicsContact> enters;
    std::vector<PhysicsContact> stays;
    std::set_difference(previous_.begin(), previous_.end(), current.begin(), current.end(),
                        std::back_inserter(exits));
    std::set_difference(current.begin(), current.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(enters));
    std::set_intersection(current.begin(), current.end(), previous_.begin(), previous_.end(),
                          std::back_inserter(stays));
    // Kept before any call goes out: a handler may step physics again.
    previous_ = std::move(current);
    for (const PhysicsContact& contact : exits)
        Deliver(Phase::Exit, contact);
    for (const PhysicsContact& contact : enters)
        Deliver(Phase::Enter, contact);
    for (const PhysicsContact& contact : stays)
        Deliver(Phase::Stay, contact);
}

void PhysicsTriggerEvents::Deliver(Phase phase, const PhysicsContact& contact) {
    Notify(phase, contact.objectA, contact.colliderB);
    if (contact.bodyObjectA.get() != contact.objectA.get())
        Notify(phase, contact.bodyObjectA, contact.colliderB);
    Notify(phase, contact.objectB, contact.colliderA);
    if (contact.bodyObjectB.get() != contact.objectB.get())
        Notify(phase, contact.bodyObjectB, contact.colliderA);
}

void PhysicsTriggerEvents::Notify(Phase phase, const WeakRef<GameObject>& target,
                                  const WeakRef<Collider>& other) {
    GameObject* object = target.get();
    if (!object || !other)
        return;
    // A handler may add components to this object, so the list is copied first.
    std::vector<WeakRef<Component>> listeners;
    for (const auto& component : object->components())
        listeners.emplace_back(component.get());
    for (const WeakRef<Component>& listener : listeners) {
        Component* component = listener.get();
        Collider* collider = other.get();
        if (!component || !collider || !component->isActiveAndEnabled())
            continue;
        switch (phase) {
            case Phase::Enter:
                component->OnTriggerEnter(*collider);
                break;
            case Phase::Stay:
                component->OnTriggerStay(*collider);
                break;
            case Phase::Exit:
                component->OnTriggerExit(*collider);
                break;
        }
    }
}
