/*
 * Translates the character's trigger contacts into calls on the action area they belong to,
 * ignoring other colliders.
 */
#include "world/ActionAreaAgent.h"

#include "platform/physics/Collider.h"
#include "world/ActionArea.h"

void ActionAreaAgent::OnEnter(ActionArea& actionArea) {
    actionArea.OnEnter();
}

void ActionAreaAgent::OnExit(ActionArea& actionArea) {
    actionArea.OnExit();
}

void ActionAreaAgent::OnTriggerEnter(Collider& other) {
    if (ActionArea* area = AreaOf(other))
        OnEnter(*area);
}

void ActionAreaAgent::OnTriggerExit(Collider& other) {
    if (ActionArea* area = AreaOf(other))
        OnExit(*area);
}

// The tag sits on the collider's object, while the area is looked up through its parents. Null
// means the contact is ignored.
ActionArea* ActionAreaAgent::AreaOf(const Collider& other) {
    const GameObject* object = other.gameObject;
    return object->CompareTag(ActionArea::kTag) ? object->GetComponentInParent<ActionArea>() : nullptr;
}
