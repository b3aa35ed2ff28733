#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/WeakRef.h"

class Room;

// A place the character comes back to after dying: its object's position, usable once `reqRoom` is open.
class RespawnPoint : public Component {
  public:
    WeakRef<Room> reqRoom;

    // True when the point may be used: its room is open.
    bool IsUsable() const;
};
