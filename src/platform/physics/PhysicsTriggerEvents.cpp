/*
 * Compares the contacts of this step with those of the last and calls the trigger handlers for the
 * difference. Report makes three merge passes over the two sorted lists, Deliver spreads each
 * chosen contact over the objects concerned, and Notify calls their listening components. Handlers
 * may destroy objects or step physics again, so references are weak and looked up again right
 * before each call.
 */
#include "platform/physics/PhysicsTriggerEvents.h"

#include <algorithm>
#include <utility>

#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"

void PhysicsTriggerEvents::Report(std::vector<PhysicsContact> current) {
    // Kept before any call goes out: a handler may step physics again. Both lists stay alive here
    // whatever such a nested step does.
    const auto now = std::make_shared<const Contacts>(std::move(current));
    // A nested Report therefore compares against this step's list and does not send the same exits
    // again.
    const std::shared_ptr<const Contacts> last = std::exchange(previous_, now);
    DeliverEach(Phase::Exit, *last, *now, false);
    DeliverEach(Phase::Enter, *now, *last, false);
    DeliverEach(Phase::Stay, *now, *last, true);
}

void PhysicsTriggerEvents::DeliverEach(Phase phase, const Contacts& from, const Contacts& other,
                                       bool inOther) {
    // The cursor only moves forward, which relies on both lists being sorted. With `from` (1,2),
    // (1,5) and `other` (1,3), (1,5), it waits at (1,3) for the first, then advances and finds the
    // second.
    auto cursor = other.begin();
    for (const PhysicsContact& contact : from) {
        while (cursor != other.end() && *cursor < contact)
            ++cursor;
        const bool found = cursor != other.end() && cursor->SamePair(contact);
        if (found == inOther)
            Deliver(phase, contact);
    }
}

void PhysicsTriggerEvents::Deliver(Phase phase, const PhysicsContact& contact) {
    Notify(phase, contact.objectA, contact.colliderB);
    // The body's object is skipped when it is the collider's own, so nobody hears an event twice;
    // without a body the empty reference ends in Notify.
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
    const auto& components = object->components();
    const auto hears = [](const auto& component) { return component->hearsTriggers(); };
    // Counting first lets an object without listeners return before anything is allocated.
    const auto count = std::count_if(components.begin(), components.end(), hears);
    if (count == 0)
        return;
    // A handler may add or remove components of this object, so the listeners are copied first.
    std::vector<WeakRef<Component>> listeners;
    listeners.reserve(static_cast<size_t>(count));
    for (const auto& component : components) {
        if (hears(component))
            listeners.emplace_back(component.get());
    }
    for (const WeakRef<Component>& listener : listeners) {
        // An earlier handler in this loop may have destroyed or disabled either side.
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
