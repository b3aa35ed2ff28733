#pragma once

#include "platform/objects/Component.h"

class ActionArea;

// On the character: tells an action area when the character's body enters or leaves its trigger
// (a collider tagged "ActionArea" below the area).
class ActionAreaAgent : public Component {
  public:
    void OnEnter(ActionArea& actionArea);
    void OnExit(ActionArea& actionArea);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    static ActionArea* AreaOf(const Collider& other);
};
