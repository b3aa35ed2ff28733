/*
 * Looks a room's content up by number, room 1 being rooms[0]; `world` must be set.
 */
#include "scene/RoomParts.h"

#include "scene/WorldContent.h"

const RoomContent& RoomParts::content() const {
    return world->rooms[static_cast<size_t>(roomNumber - 1)];
}
