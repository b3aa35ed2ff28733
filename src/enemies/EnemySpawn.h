#pragma once

#include "platform/objects/Component.h"

class BezierPath;
class Enemie;
class EnemieRoomSpawner;
class EnemieSpawner;
class Room;
class SpawnSettings;

// An enemy's way into its room: a flight along the spawn point's path with its colliders masked, after
// which it starts wandering, or an instant placement at the path's end.
class EnemySpawn : public Component {
  public:
    bool isSpawning = false;
    Room* enemieRoom = nullptr;
    EnemieSpawner* enemieSpawner = nullptr;          // the spawn point used
    EnemieRoomSpawner* enemieRoomSpawner = nullptr;  // the owner; none for a boss
    Enemie* enemie = nullptr;

    void StartSpawn(SpawnSettings& settings, EnemieSpawner* spawner, EnemieRoomSpawner* roomSpawner,
                    Room* room);
    void StartSpawnFast(SpawnSettings& settings, EnemieRoomSpawner* roomSpawner, Room* room);
    // Faces from the path's start toward a tenth of its way, height ignored.
    void SetRotation(const BezierPath& curve);
    // Asks the owning room spawner for a replacement of this enemy's kind.
    void AddToRespawn();

    void Awake() override;

  private:
    Routine SpawnRoutine(SpawnSettings& settings);
    void EndSpawn();
};
