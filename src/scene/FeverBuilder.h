#pragma once

#include <optional>

#include "scene/GameContent.h"

class GameObject;
class Scene;

// Makes the fever mode: the gauge at the top of the screen (a pill in the bag bars' style whose fill
// shows the gauge), the trail and particles on the character, and the PlayerFeverController with
// `tuning` (its built-in values when absent), whose speed factor the character's walking reads and whose
// state and shot factors the shooter and the weapons read (build the fighting first).
class FeverBuilder {
  public:
    static void Build(Scene& scene, GameObject& canvas, GameObject& player,
                      const std::optional<FeverContent>& tuning);
};
