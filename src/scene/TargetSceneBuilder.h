#pragma once

#include "scene/RoomParts.h"

struct TargetContent;
class GameObject;
class Scene;

// Puts the rooms' targets into the played world: each a dummy on the enemies' layer with health, a
// floating bar and a hit point, standing in its room's DynamicObjects so that it shows once the room
// is open. A target that dies is hidden and leaves the character's radar at once.
class TargetSceneBuilder {
  public:
    static void Build(Scene& scene, const BuiltRooms& rooms);

  private:
    static void BuildTarget(Scene& scene, GameObject& parent, const TargetContent& target);
};
