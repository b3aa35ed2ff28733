#pragma once

#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"
#include "player/HelpArrow.h"

// A flat arrow on the floor just ahead of the character, turned towards the nearest help arrow that
// shows, so the way to a spot is clear even while the spot is off screen. It hides when no help arrow
// shows or the character is already close to the one it would point at. Its object is `arrow`, a root
// object of its own, so that it does not turn with the character.
class HelpArrowPointer : public Component {
  public:
    // How far ahead of the character the arrow lies, and how close to the spot it gives way.
    static constexpr float kLead = 3.0f;
    static constexpr float kNearEnough = 3.0f;

    GameObject* arrow = nullptr;

    void Start() override;
    void LateUpdate() override;

  private:
    const HelpArrow* NearestShown() const;

    std::vector<WeakRef<HelpArrow>> helpArrows_;
};
