#pragma once

#include <cstddef>
#include <string>

#include "scene/FightContentReaders.h"
#include "scene/GameContent.h"
#include "scene/RoomParts.h"
#include "scene/WorldContent.h"

class GameObject;
class Scene;

// Makes the turrets the worlds' rooms list. A turret is the shared character body in the turret's look
// (legless, a gun in its hand; the turning body is its head), standing still on the "Enemy" layer as a
// shootable target tagged "Turret", with its raging, turning, shooting and animation parts. It stands in
// its room's DynamicObjects, so that it shows once the room is open, and it is saved destroyed under
// `<worldName>_Room_<number>_turret_<index>`.
class TurretSceneBuilder {
  public:
    // The turrets of every built room, of the kinds `game` lists.
    static void Build(Scene& scene, const GameContent& game, const BuiltRooms& rooms);
    static GameObject* BuildTurret(Scene& scene, GameObject& parent, const TurretContent& placed,
                                   const TurretKindContent& kind, const DropTables& dropTables,
                                   const std::string& key);
    static std::string TurretKey(const std::string& worldName, int roomNumber, size_t turretIndex);
};
