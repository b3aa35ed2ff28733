/*
 * Moves the character to the start object of the current world, and leaves it in place when there
 * is no world or start.
 */
#include "player/PlayerStartPlacer.h"

#include "core/World.h"
#include "core/WorldsController.h"
#include "platform/objects/GameObject.h"

void PlayerStartPlacer::Start() {
    WorldsController* worlds = WorldsController::instance;
    World* world = worlds ? worlds->currentWorld.get() : nullptr;
    if (!world)
        return;
    if (Transform* start = world->transform().Find(kStartObject))
        transform().SetPosition(start->position());
}
