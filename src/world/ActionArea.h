#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/WeakRef.h"

class Animator;

// A marked spot on the floor that the character sets off by standing in it: while the character is
// inside, a filler shows; when the scene reports the filling done, the completion list fires and the
// area hides itself (or only its filler). Its trigger collider is on `colliderObj`, tagged "ActionArea".
class ActionArea : public Component {
  public:
    static constexpr const char* kTag = "ActionArea";
    static constexpr const char* kEnterTrigger = "OnEnter";
    static constexpr const char* kExitTrigger = "OnExit";
    static constexpr const char* kHideTrigger = "OnHide";

    EventList<> onEnter;
    bool hideOnComplete = true;
    bool hideFillOnComplete = false;
    bool useFiller = true;
    EventList<> onFillComplete;
    EventList<> onExit;
    WeakRef<GameObject> fillerObj;
    WeakRef<GameObject> colliderObj;
    WeakRef<Animator> anims;
    bool isHidden = true;

    // Enabling the area shows it, whatever it was before.
    void OnEnable() override;
    void SetHidden(bool value);
    void OnEnter();
    void OnExit();
    // Called by the scene when the filler's display has run its course; runs even while hidden.
    void OnFillComplete();

  private:
    void SetFillerActive(bool active);
    void SetAnimTrigger(const char* trigger);
};
