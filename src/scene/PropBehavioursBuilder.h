#pragma once

#include <vector>

#include "scene/RoomParts.h"

class Room;
class Scene;
struct PropBehaviourContent;

// Gives the rooms' props the behaviours content asks for. A room's pieces drop in when it opens, the
// drop moving each drawn shape's height and squashing it, so the behaviours never sit on the shape
// itself: a prop with behaviours holds its shape under a "Motion" object, which spins, bobs, pulses or
// moves, and the behaviours wait until the room has dropped in (at start-up for a room open then):
//   spin, bob, pulse    Rotator, SinMovement, SinScaler on "Motion", switched on then;
//   move                TransformChangeWithTimeAction on "Motion", begun `delay` seconds later by an
//                       ActionListInvoker on the prop;
//   show, hide          "Motion" shown (hidden until then) or hidden `delay` seconds later, likewise;
//   fadeNear            MaterialValueByPlayerDistance on the shape, its own copy of the material made
//                       see-through ("_Alpha") as the character comes within the range of the prop.
class PropBehavioursBuilder {
  public:
    static constexpr const char* kMotion = "Motion";

    static void Build(Scene& scene, const BuiltRooms& rooms);

  private:
    static void BuildProp(Scene& scene, const PropParts& prop,
                          const std::vector<PropBehaviourContent>& behaviours, Room& room);
};
