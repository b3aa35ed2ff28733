#pragma once

#include "platform/objects/Component.h"

class Room;

// Ties a player-enter spawn area (a trigger tagged "RPESPA" below it) to the room it lies in.
class RoomPlayerEnterSpawnArea : public Component {
  public:
    static constexpr const char* kTag = "RPESPA";

    Room* room = nullptr;

    void Awake() override;
};
