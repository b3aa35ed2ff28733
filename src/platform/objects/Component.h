#pragma once

#include <array>

#include <memory>

#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/WeakRef.h"
#include "platform/time/Routine.h"

class Collider;
class FieldPanel;
class GameObject;
class Transform;

// Behaviour attached to a game object. The scene calls the hooks below:
//   Awake       once, the first time the object is active (all of a loaded scene's Awakes come first);
//   OnEnable    each time the component becomes enabled on an active object;
//   Start       once, before the first Update, after every Awake of the scene;
//   Update / LateUpdate  every frame while enabled and active;
//   OnDisable   when the component is disabled or its object hidden (hiding also ends its routines);
//   OnDestroy   when the object is destroyed, if Awake had run.
class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject = nullptr;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait, then once per frame as its waits allow. A routine
    // cannot start on a hidden object: the returned handle is then empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    int runningRoutineCount() const { return runningRoutines_; }

    // Lower values take their Start (and per-frame steps) before higher ones; 0 is the default.
    virtual int ExecutionOrder() const { return ExecutionOrders::kDefault; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    // Shows the component's main fields in the developer inspector (F1 in the window).
    virtual void Inspect(FieldPanel&) {}

    const LifeToken& lifeToken() const { return life_; }
    // Whether the class handles any of OnTriggerEnter / Stay / Exit: trigger events skip the others.
    bool hearsTriggers() const { return hearsTriggers_; }

  private:
    friend class ExecutionList;
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledInScene_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int runningRoutines_ = 0;
    // Whether the class has its own Update / LateUpdate: only those join the scene's per-frame passes.
    bool updates_ = false;
    bool lateUpdates_ = false;
    bool hearsTriggers_ = false;
    int executionOrder_ = 0;  // ExecutionOrder(), read once when enabled, for sorting the scene's lists
    // Slots in the scene's lists (ExecutionList::Slot order), -1 when not in one.
    std::array<int, 3> executionSlots_{-1, -1, -1};
    LifeToken life_ = std::make_shared<const bool>(true);
};

// Components are used through their object: every user of a component sees GameObject too.
#include "platform/objects/GameObject.h"
