#pragma once

#include "platform/objects/Component.h"

class Animator;
class UIRect;

// A panel that pops in on its animator's "Open" trigger and shrinks away on "Hide": Define gives the
// animator a "Hidden" and a "Shown" state, and every frame the panel is scaled along the fade between
// them and hidden once fully out. The component sits on an object that stays shown; `panel` is what
// pops.
class PopPanel : public Component {
  public:
    static constexpr const char* kHidden = "Hidden";
    static constexpr const char* kShown = "Shown";
    static constexpr float kPopSeconds = 0.18f;
    // The scale the panel starts from when it pops in.
    static constexpr float kSmallest = 0.6f;

    Animator* anims = nullptr;
    UIRect* panel = nullptr;

    // The states and the trigger transitions, for the animator this panel reads.
    static void Define(Animator& animator);

    int ExecutionOrder() const override { return ExecutionOrders::kInterface; }
    void LateUpdate() override;

    // How far open the panel is, 0 (hidden) to 1 (fully shown).
    float openness() const;
};
