#pragma once

#include <string>

class GameObject;
class Room;
class Scene;
struct ContentPackage;
struct EnemiesContent;
struct RoomContent;

// Makes the fighting half of what content describes: the enemy controllers with a template per kind,
// the enemy pool, the damage numbers and, in every room of the played world that has them, its enemy
// spawners, its boss spawner and the player-enter spawn area over its floors. A room starts its
// spawners once it has spawned (open at start-up, or once it has dropped in).
class EnemiesSceneBuilder {
  public:
    static constexpr const char* kSpawnAreaTag = "RPESPA";
    static constexpr float kSpawnAreaHeight = 4.0f;

    static void Build(Scene& scene, const ContentPackage& content);
    // What ties the player to the enemies: where their blows land.
    static void AddPlayerParts(GameObject& player);
    // The room's spawners as content gives them, under `parent`, started by the room.
    static void BuildRoomSpawners(Scene& scene, GameObject& parent, Room& room, const RoomContent& content);

  private:
    static void BuildControllers(Scene& scene, const EnemiesContent& enemies);
    static void BuildDamageNumbers(Scene& scene);
};
