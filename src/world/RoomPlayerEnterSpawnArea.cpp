/*
 * Finds the Room above it once, on waking, and keeps it.
 */
#include "world/RoomPlayerEnterSpawnArea.h"

#include "world/Room.h"

void RoomPlayerEnterSpawnArea::Awake() {
    room = gameObject->GetComponentInParent<Room>();
}
