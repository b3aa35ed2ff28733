/*
 * Takes a scene's components through waking, enabling, starting, per-frame steps and destruction.
 * A new component passes through ComponentAdded, which activates it at once or queues it until the
 * outermost BuildScope closes; enabling it then fills the live lists and the start queue that
 * RunFrame works through. Destroy, Load and LoadAsync just note a request, which EndFrame carries
 * out, so each frame needs RunFrame and then EndFrame. The start queue holds raw pointers, so a
 * component has to leave it before being freed.
 */
#include "platform/objects/Scene.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

Scene::Scene(Builder builder) : builder_(std::move(builder)) {
    Build();
}

Scene::~Scene() {
    TearDown();
    if (active == this)
        active = nullptr;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* created = object.get();
    if (parent) {
        created->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return created;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_)
        return;
    object->destroyRequested_ = true;
    pendingDestroy_.emplace_back(object);
}

// Unlike objects, a component can be queued twice; the second weak reference reads as empty once
// the first has been handled.
void Scene::Destroy(Component* component) {
    if (component)
        pendingComponentDestroy_.emplace_back(component);
}

void Scene::RunFrame() {
    // Components enabled since the last frame's end (all of them, on the first frame) take their place
    // in ExecutionOrder before any per-frame step runs.
    CompactLiveLists();
    RunPendingStarts();
    // The count is read once, so entries past it wait for a later frame. Null entries and
    // components that have not started are skipped.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        if (Component* component = updating_[i]; component && component->started_)
            component->Update();
    }
    routines_.ResumeFrame();
    for (size_t i = 0, count = lateUpdating_.size(); i < count; ++i) {
        if (Component* component = lateUpdating_[i]; component && component->started_)
            component->LateUpdate();
    }
}

void Scene::EndFrame() {
    routines_.ResumeEndOfFrame();
    // Each batch is moved out first, since OnDestroy may queue more. An object queued by a
    // component's OnDestroy still goes in this call, because the object list is taken afterwards;
    // a component queued there waits for the next EndFrame.
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& component : components) {
        if (Component* alive = component.get())
            DestroyComponentNow(*alive);
    }
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& object : objects) {
        if (GameObject* alive = object.get())
            DestroyNow(*alive);
    }
    CompactLiveLists();
    // A countdown of 0 (Load) reloads now, 1 (LoadAsync) drops to 0 and reloads at the next
    // EndFrame, and -1 means no reload is due.
    if (loadCountdown_ >= 0 && loadCountdown_-- == 0) {
        TearDown();
        Build();
    }
}

void Scene::Load() {
    loadCountdown_ = 0;
}

void Scene::LoadAsync() {
    if (loadCountdown_ < 0)
        loadCountdown_ = 1;
}

void Scene::NotifyFocus(bool focused) {
    for (size_t i = 0, count = live_.size(); i < count; ++i) {
        if (Component* component = live_[i])
            component->OnApplicationFocus(focused);
    }
}

GameObject* Scene::Find(std::string_view name) const {
    std::function<GameObject*(const std::vector<std::unique_ptr<GameObject>>&)> search =
        [&](const auto& objects) -> GameObject* {
        for (const auto& object : objects) {
            if (object->name == name)
                return object.get();
            if (GameObject* found = search(object->children()))
                return found;
        }
        return nullptr;
    };
    return search(roots_);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
    ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ > 0)
        return;
    // The batch is taken out because an Awake may add components; with the depth back at 0, those
    // are activated at once. Each component gets its Awake and OnEnable before the next one in the
    // batch wakes.
    auto batch = std::move(scene_.pendingAwake_);
    scene_.pendingAwake_.clear();
    for (Component* component : batch) {
        if (component->gameObject->activeInHierarchy())
            scene_.ActivateComponent(*component);
    }
}

void Scene::Build() {
    active = this;
    ++loadCount_;
    // Reset before the builder runs: a Load requested during the teardown is dropped, while one
    // requested by the builder stands.
    loadCountdown_ = -1;
    if (!builder_)
        return;
    BuildScope scope(*this);
    builder_(*this);
}

void Scene::TearDown() {
    // Nothing left will start; dropping the queue first spares each destroyed component a search of it.
    pendingStart_.clear();
    while (!roots_.empty())
        DestroyNow(*roots_.back());
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    pendingStart_.clear();
    CompactLiveLists();
}

void Scene::ComponentAdded(Component& component) {
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&component);
    } else if (component.gameObject->activeInHierarchy()) {
        ActivateComponent(component);
    }
}

void Scene::ActivateComponent(Component& component) {
    if (!component.awoken_) {
        if (buildDepth_ > 0)
            return;  // the closing scope wakes it
        // Set before the call, so that activating the component again from inside its own Awake
        // cannot run Awake twice.
        component.awoken_ = true;
        component.Awake();
    }
    if (component.enabled_ && component.gameObject->activeInHierarchy())
        EnableComponent(component);
}

void Scene::DeactivateComponent(Component& component) {
    DisableComponent(component);
    routines_.StopAll(component);
}

void Scene::EnableComponent(Component& component) {
    if (component.enabledInScene_)
        return;
    component.enabledInScene_ = true;
    component.executionOrder_ = component.ExecutionOrder();
    live_.Add(component);
    if (component.updates_)
        updating_.Add(component);
    if (component.lateUpdates_)
        lateUpdating_.Add(component);
    // A component disabled before its Start keeps its queue entry, so enabling it again must not
    // add a second one.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
    component.OnEnable();
}

void Scene::DisableComponent(Component& component) {
    if (!component.enabledInScene_)
        return;
    component.enabledInScene_ = false;
    live_.Remove(component);
    updating_.Remove(component);
    lateUpdating_.Remove(component);
    component.OnDisable();
}

void Scene::RunPendingStarts() {
    // Starts made by a Start step (objects it instantiates) still run before their first Update.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        // Equal orders keep the order in which they were queued. The sort covers one batch: if the
        // Start of a component with order 5 makes one with order -10, the new one still waits
        // until this batch is done.
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
        for (Component* component : batch) {
            // Cleared before the check, so a component skipped here because it is disabled can be
            // queued again when it is next enabled.
            component->startQueued_ = false;
            if (component->started_ || !component->enabledInScene_)
                continue;
            component->started_ = true;
            component->Start();
        }
    }
}

void Scene::DestroyNow(GameObject& object) {
    if (object.activeInHierarchy()) {
        object.activeSelf_ = false;
        object.PropagateActivation(false);
    }
    // Children are told before their parent, and a component that never woke gets no OnDestroy.
    // The tree is freed after the whole walk, so an OnDestroy can still reach its parent and
    // children.
    std::function<void(GameObject&)> notify = [&](GameObject& node) {
        for (const auto& child : node.children_)
            notify(*child);
        for (const auto& component : node.components_) {
            routines_.StopAll(*component);
            if (component->startQueued_)
                std::erase(pendingStart_, component.get());
            if (component->awoken_)
                component->OnDestroy();
        }
    };
    notify(object);
    Detach(object).reset();
}

void Scene::DestroyComponentNow(Component& component) {
    DeactivateComponent(component);
    if (component.startQueued_)
        std::erase(pendingStart_, &component);
    if (component.awoken_)
        component.OnDestroy();
    GameObject& owner = *component.gameObject;
    owner.ForgetLookups();
    std::erase_if(owner.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::CompactLiveLists() {
    live_.Compact();
    updating_.Compact();
    lateUpdating_.Compact();
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& owned) { return owned.get() == &object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    object.parent_ = nullptr;
    return detached;
}

// The new parent must not be the object itself or lie below it; Transform::SetParent checks this.
// Moving an active object under an inactive parent makes wasActive true and nowActive false, so
// the deactivation is passed down.
void Scene::Reparent(GameObject& object, GameObject* newParent) {
    const bool wasActive = object.activeInHierarchy();
    std::unique_ptr<GameObject> moved = Detach(object);
    object.parent_ = newParent;
    ++hierarchyVersion_;
    object.transform.PoseChanged();
    (newParent ? newParent->children_ : roots_).push_back(std::move(moved));
    const bool nowActive = object.activeInHierarchy();
    if (wasActive != nowActive)
        object.PropagateActivation(nowActive);
}
