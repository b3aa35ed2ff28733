#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/objects/ExecutionList.h"
#include "platform/objects/WeakRef.h"
#include "platform/time/RoutineScheduler.h"

class Component;
class GameObject;

// The live scene: owns the root objects, drives the lifecycle of their components and runs frames.
//
// One frame: pending Start steps (lowest ExecutionOrder first), Update, routines, LateUpdate; then the
// runner draws; then EndFrame: end-of-frame routines, deferred destruction and a pending reload.
class Scene {
  public:
    using Builder = std::function<void(Scene&)>;

    // `builder` makes the scene's objects; it runs now and again at every reload.
    explicit Scene(Builder builder = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game currently plays; set by the scene that was built last.
    static inline Scene* active = nullptr;

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks an object for destruction at the end of the frame (with its children).
    void Destroy(GameObject* object);
    // Destroys a component at the end of the frame.
    void Destroy(Component* component);

    void RunFrame();
    void EndFrame();
    // Tears the scene down and builds it again at the end of the frame; `LoadAsync` waits one more frame.
    void Load();
    void LoadAsync();
    int loadCount() const { return loadCount_; }
    // Changes whenever an object of this scene moves to another parent.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Passes focus changes of the application to every live component.
    void NotifyFocus(bool focused);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first object in the scene with this name, depth first, active or not.
    GameObject* Find(std::string_view name) const;
    RoutineScheduler& routines() { return routines_; }

    // A per-scene engine service (the physics world, the navigation crowd, ...), made on first use and
    // kept across reloads; services go after every object, so components may use them until the end.
    template <class T>
    T& service() {
        const size_t number = ServiceNumber<T>();
        if (number < serviceByNumber_.size() && serviceByNumber_[number])
            return *static_cast<T*>(serviceByNumber_[number]);
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(std::make_shared<T>());
        if (number >= serviceByNumber_.size())
            serviceByNumber_.resize(number + 1, nullptr);
        serviceByNumber_[number] = slot.get();
        return *static_cast<T*>(slot.get());
    }

    // Objects made inside a build scope get their Awake and OnEnable steps together when the outermost
    // scope closes, so that components can find each other in Awake. Scene building and prefabs use it.
    class BuildScope {
      public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Scene& scene_;
    };

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Build();
    void TearDown();
    void ComponentAdded(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunPendingStarts();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CompactLiveLists();
    // Moves `object` under `newParent` (nullptr: to the roots), running the activation steps the move causes.
    void Reparent(GameObject& object, GameObject* newParent);
    std::unique_ptr<GameObject> Detach(GameObject& object);

    // Each service type's number, handed out on first use: physics, navigation and the cameras ask for
    // their services every frame, and a number finds one without hashing the type's name.
    template <class T>
    static size_t ServiceNumber() {
        static const size_t number = serviceTypes_++;
        return number;
    }

    Builder builder_;
    // Declared first so that it is destroyed last, after the objects that use the services.
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    static inline std::atomic<size_t> serviceTypes_ = 0;
    std::vector<void*> serviceByNumber_;  // the services above by their type's number, null where none
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Enabled components of active objects, and those of them with per-frame steps.
    ExecutionList live_{ExecutionList::Slot::Live};
    ExecutionList updating_{ExecutionList::Slot::Update};
    ExecutionList lateUpdating_{ExecutionList::Slot::LateUpdate};
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<WeakRef<GameObject>> pendingDestroy_;
    std::vector<WeakRef<Component>> pendingComponentDestroy_;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    int loadCountdown_ = -1;
    int loadCount_ = 0;
    uint64_t hierarchyVersion_ = 0;
};
