#pragma once

#include "scene/RoomParts.h"

class Scene;
struct ContentPackage;
struct EnemiesContent;

// Makes the fighting half of what content describes: the enemy controllers with a template per kind,
// the enemy pool, the damage numbers and, in every room of the played world that has them, its enemy
// spawners, its boss spawner and the player-enter spawn area over its floors. A room starts its
// spawners once it has spawned (open at start-up, or once it has dropped in).
class EnemiesSceneBuilder {
  public:
    static constexpr float kSpawnAreaHeight = 4.0f;

    static void Build(Scene& scene, const ContentPackage& content, const BuiltRooms& rooms);
    // The room's spawners as content gives them, in its DynamicObjects, started by the room.
    static void BuildRoomSpawners(Scene& scene, const RoomParts& room);

  private:
    static void BuildControllers(Scene& scene, const EnemiesContent& enemies);
    static void BuildDamageNumbers(Scene& scene);
};
