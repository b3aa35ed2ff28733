#pragma once

#include <vector>

#include "platform/objects/Component.h"

class Room;

// The rooms of one world, the Room components below this object in the order of the scene.
class Rooms : public Component {
  public:
    std::vector<Room*> roomsArray;

    void Init();
    void WriteRooms();
    void InitRooms();
    void UpdateAllOpeners();
    void UpdateAllSpawnOnStart();
};
