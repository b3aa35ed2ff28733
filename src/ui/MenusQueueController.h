#pragma once

#include <deque>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class UIMenu;

// Shows the queued menus one at a time, first come first shown: the next appears in the frame the one
// before it is hidden. A menu whose parent is hidden is shown and passed over at once.
class MenusQueueController : public Component, public SingleInstance<MenusQueueController> {
  public:
    std::deque<WeakRef<GameObject>> queue;
    WeakRef<GameObject> lastMenu;

    void Awake() override;
    void Start() override;
    void AddMenu(GameObject* obj);
    // The menu on screen, or none.
    UIMenu* ShownMenu() const;

  private:
    Routine QueueRoutine();
    // Takes queued menus until one is shown in the scene; false when the queue ran dry first.
    bool ShowNextMenu();
};
