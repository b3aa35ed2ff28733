#pragma once

#include <string>

#include "enemies/EnemieData.h"
#include "platform/objects/Component.h"

class EnemieSpawner;
class Room;

// Brings a room's boss in once the player is inside the room, and keeps its kill under `key`: a killed
// boss never comes back in that world.
class BoosRoomSpawner : public Component {
  public:
    std::string key;  // saved: 1 once the boss was killed
    EnemieData::EnemieType enemieType = EnemieData::EnemieType::Enemie_L1_Yellow_Boss;
    float startSpawnDelay = 0.0f;
    EnemieSpawner* enemieSpawner = nullptr;
    bool isKilled = false;
    Room* room = nullptr;

    void Spawn();
    void SpawnBoss();
    void LoadIsKilled();
    void CompleteKill();

    void Awake() override;

  private:
    Routine SpawnRoutine();
    bool IsPlayerInRoom() const;
};
