#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "scene/RoomParts.h"

class GameObject;
class LootDropArea;
class Scene;
struct LootRequirementContent;
struct WorldContent;

// Makes the room logic of one built world: Rooms on its "Rooms" object and a Room on each room object,
// tied to the room's four groups (and set into the room's record). A room's fences stand in its
// BorderColliders group (on the "Obstacle" layer), and each of its drop areas is a child "DropArea_<n>" of
// the room object: a flat pad in the room's threshold colour, a trigger tagged "LootDropArea" and one label
// per requirement; paying it opens the room; the first one is where the room's drop-in starts. Each room
// takes its camera framing from content. The world's respawn points stand as "RespawnPoint" children of its
// "RespawnPoints" object, which carries their RespawnPointsController.
class RoomSceneBuilder {
  public:
    static constexpr const char* kDropAreaPrefix = "DropArea_";
    static constexpr const char* kRespawnPointsObject = "RespawnPoints";
    // The help arrows that lead a new player to the first drop area, under the world object.
    static constexpr const char* kFirstPaymentArrowsObject = "FirstPaymentArrows";

    static void Build(Scene& scene, GameObject& roomsObject, const WorldContent& world, BuiltRooms& rooms);
    // A drop area "name" under `parent`, its pad centred at `position`, asking for `requirements`;
    // what its completion does is up to the caller.
    static LootDropArea* BuildLootDropArea(Scene& scene, GameObject& parent, const std::string& name,
                                           const glm::vec3& position,
                                           const std::vector<LootRequirementContent>& requirements);
};
