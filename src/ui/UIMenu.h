#pragma once

#include "platform/objects/Component.h"

class Animator;

// A pop-up menu. Opening queues it with the menus' queue, which shows one menu at a time; closing plays
// the menu's "Close" animation to its end and then hides the menu, which lets the queue show the next.
class UIMenu : public Component {
  public:
    enum class State { Open = 0, Closed = 1 };

    Animator* anims = nullptr;  // the menu's own animator when left empty
    State state = State::Closed;

    void Start() override;
    void Open();
    void Close();

  private:
    Routine CloseRoutine();
};
