#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class Room;

// The rooms whose player-enter spawn areas the character stands in, from its trigger contacts; room
// spawners that need the character inside ask it by room number.
class PlayerRoomSpawnChecker : public Component, public SingleInstance<PlayerRoomSpawnChecker> {
  public:
    // A staying contact re-checks its area at most this often, in seconds.
    static constexpr float kRecheckSeconds = 0.5f;

    std::vector<Room*> rooms;
    float checkerTimer = 0.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool HasRoomNumber(int32_t number) const;

  private:
    static Room* RoomOf(const Collider& other);
    void AddRoom(const Collider& other);
};
