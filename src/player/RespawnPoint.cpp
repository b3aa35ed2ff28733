/*
 * Tells whether a respawn point's room is open; a missing room counts as closed.
 */
#include "player/RespawnPoint.h"

#include "world/Room.h"

bool RespawnPoint::IsUsable() const {
    const Room* room = reqRoom.get();
    return room && room->isOpen;
}
