#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/ObjectWatcher.h"
#include "platform/objects/Transform.h"
#include "platform/objects/WeakRef.h"

class Scene;

// A node of the scene: a name, tag, layer, active flag, transform, children and components. The scene
// owns root objects; every object owns its children and its components.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer) {
        if (layer == layer_)
            return;
        layer_ = layer;
        if (watcher_)
            watcher_->LayerChanged(*this);
    }
    // The one watcher told of this object's pose and layer changes (the physics world of its colliders),
    // or nullptr.
    ObjectWatcher* watcher() const { return watcher_; }
    void SetWatcher(ObjectWatcher* watcher) { watcher_ = watcher; }

    Scene& scene() const { return *scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object. Hiding runs the disabling steps of every component below it and ends
    // their routines; showing runs first start-up steps that have not run yet and the enabling steps.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    // True once this object or an ancestor is marked for destruction.
    bool isDestroyed() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        // A class that declares no Update of its own names Component's: it is left out of the pass.
        added->updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        added->lateUpdates_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        using TriggerHandler = void (Component::*)(Collider&);
        added->hearsTriggers_ = !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHandler> ||
                                !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHandler> ||
                                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHandler>;
        Attach(std::move(component));
        return added;
    }

    // The first component of type T (or derived from it). The answer is remembered per type until a
    // component is added or removed, so per-frame lookups cost a short scan instead of dynamic casts.
    template <class T>
    T* GetComponent() const {
        static_assert(std::is_base_of_v<Component, T>);
        for (const TypeLookup& lookup : lookups_) {
            if (lookup.type == &typeKey_<T>)
                return static_cast<T*>(lookup.found);
        }
        T* found = FindFirst<T>();
        lookups_.push_back({&typeKey_<T>, found});
        return found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }

    // This object's and its descendants' components of type T, depth first; hidden objects are skipped
    // unless `includeInactive`.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parent_) {
            if (auto* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }
    const LifeToken& lifeToken() const { return life_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    // A remembered GetComponent answer: the type's key and the first match (nullptr: none).
    struct TypeLookup {
        const void* type;
        void* found;
    };
    // One address per component type, the key of its remembered lookups.
    template <class T>
    static inline const char typeKey_ = 0;

    template <class T>
    T* FindFirst() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    void Attach(std::unique_ptr<Component> component);
    // Drops the remembered lookups once the components change.
    void ForgetLookups() const { lookups_.clear(); }
    void VisitSubtree(bool includeInactive, const std::function<void(const GameObject&)>& visit) const;
    // Runs the steps that follow a change of activeInHierarchy for this object and its subtree.
    void PropagateActivation(bool nowActive);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    ObjectWatcher* watcher_ = nullptr;
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeLookup> lookups_;
    std::vector<std::unique_ptr<GameObject>> children_;
    LifeToken life_ = std::make_shared<const bool>(true);
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
