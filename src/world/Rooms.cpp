#include "world/Rooms.h"

#include "world/Room.h"

void Rooms::Init() {
    WriteRooms();
    InitRooms();
}

// Hidden rooms are listed too: a room's place among its siblings, not its visibility, names it.
void Rooms::WriteRooms() {
    roomsArray = gameObject->GetComponentsInChildren<Room>(true);
}

void Rooms::InitRooms() {
    for (Room* room : roomsArray)
        room->Init();
}

void Rooms::UpdateAllOpeners() {
    for (Room* room : roomsArray)
        room->UpdateOpeners();
}

void Rooms::UpdateAllSpawnOnStart() {
    for (Room* room : roomsArray)
        room->OnRoomSpawnedEvents();
}
