#pragma once

#include <string>
#include <vector>

#include "scene/RoomParts.h"

class GameObject;
class Scene;
struct WorldContent;

// Makes the worlds that content describes: "WorldsController" with one child per world, in play order,
// each named by its worldName. A world's object carries its navigation surface (NavMeshSurface and
// NavigationController), its "PlayerStart" point, and holds "Rooms" and the "Ground" lawn under them. The
// children of "Rooms" are the rooms in room-number order, each named worldName + "_Room_" + number and
// holding its pieces in four groups:
//   StaticObjects    the room's fixed pieces as drawn: per floor a slab under a checker of tiles, the
//                    walls with their colliders on the "Obstacle" layer (the drawn box and its
//                    lighter cap are children of the collider's object), then its furniture and doors
//                    (RoomFurnitureBuilder);
//   DynamicObjects   the room's other content (the doors' areas, the loot spawners);
//   FloorColliders   one box collider per floor, on the "Ground" layer;
//   BorderColliders  the colliders that fence the room off while it is closed.
// Only the played world is built in full; the others stand as empty world objects. Build returns the
// played world's rooms, which the builders of room content take; the worlds controller and the world
// components come from LevelSceneBuilder.
class WorldSceneBuilder {
  public:
    static constexpr const char* kWorldsObject = "WorldsController";
    static constexpr const char* kRoomsObject = "Rooms";
    static constexpr const char* kStaticObjects = "StaticObjects";
    static constexpr const char* kDynamicObjects = "DynamicObjects";
    static constexpr const char* kFloorColliders = "FloorColliders";
    static constexpr const char* kBorderColliders = "BorderColliders";
    // The outline width of the room's raised pieces: walls, their caps, furniture and doors.
    static constexpr float kPieceOutline = 2.6f;

    static BuiltRooms Build(Scene& scene, const std::vector<WorldContent>& worlds);
    // worldName + "_Room_" + the room's number from 1, as the room's saved keys start.
    static std::string RoomName(const std::string& worldName, int roomNumber);

  private:
    static BuiltRooms BuildWorld(Scene& scene, GameObject& worlds, const WorldContent& world);
    static RoomParts BuildRoom(Scene& scene, GameObject& rooms, const WorldContent& world, int roomNumber);
};
