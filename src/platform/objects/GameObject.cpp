/*
 * Keeps one node of the scene tree and carries visibility changes down through it. An object is
 * visible only if it and every ancestor have `activeSelf_` set, which is worked out by walking up
 * the parents. SetActive compares that answer before and after the change and, if it differs,
 * PropagateActivation tells the scene about each component, then descends into the children.
 */
#include "platform/objects/GameObject.h"

#include "platform/objects/Scene.h"

GameObject::GameObject(Scene& scene, std::string name) : name(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Children go first so that no component outlives the object it belongs to.
    children_.clear();
    ForgetLookups();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_)
            return false;
    }
    return true;
}

bool GameObject::isDestroyed() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (object->destroyRequested_)
            return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Under a hidden parent both answers are false, so flipping the flag runs no steps.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.gameObject = this;
    components_.push_back(std::move(component));
    // A remembered "none" for this type would otherwise keep hiding the new component from
    // GetComponent.
    ForgetLookups();
    scene_->ComponentAdded(added);
}

void GameObject::VisitSubtree(bool includeInactive,
                              const std::function<void(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy())
        return;
    visit(*this);
    for (const auto& child : children_) {
        if (includeInactive || child->activeSelf_)
            child->VisitSubtree(includeInactive, visit);
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    // Counts by index and rereads the size, because a step may add components and so reallocate
    // the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (nowActive) {
            scene_->ActivateComponent(component);
        } else {
            scene_->DeactivateComponent(component);
        }
        // A step may hide or show this object again; the nested call has handled the rest then.
        if (activeInHierarchy() != nowActive)
            return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child hidden by its own flag was not visible before and is not now, so its whole
        // subtree is skipped.
        if (child.activeSelf_)
            child.PropagateActivation(nowActive);
        if (activeInHierarchy() != nowActive)
            return;
    }
}
