#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "scene/RoomParts.h"

class GameObject;
class Scene;
struct DoorContent;
struct PropContent;

// Makes a room's furniture and doors. Both stand in the room's StaticObjects, so that they drop in with
// its floor and walls when it opens:
//   "Prop"  a shape on an unscaled object turned about the vertical, drawn by its "Model" child; a solid
//           prop's object carries a box collider round the shape on the "Obstacle" layer;
//   "Door"  the hinge with its RoomDoor, the drawn "Leaf" a child beside it. The leaf has no collider,
//           so it neither blocks walking nor cuts the navigation mesh: two action areas
//           "DoorArea_<n>_<side>" in the room's DynamicObjects, one on each side of the doorway, open it
//           while the character is near and close it once the character has left both.
class RoomFurnitureBuilder {
  public:
    // How deep each door area reaches from the leaf, and how far above the floor it stands.
    static constexpr float kDoorAreaDepth = 2.5f;
    static constexpr float kDoorAreaHeight = 2.0f;

    static std::vector<PropParts> BuildProps(Scene& scene, GameObject& staticObjects,
                                             const std::vector<PropContent>& props, glm::vec3 defaultColour);
    static void BuildDoors(Scene& scene, GameObject& staticObjects, GameObject& dynamicObjects,
                           const std::vector<DoorContent>& doors, glm::vec3 colour);
};
