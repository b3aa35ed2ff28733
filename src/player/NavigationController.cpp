#include "player/NavigationController.h"

#include "core/World.h"
#include "platform/application/Log.h"
#include "world/Room.h"
#include "world/Rooms.h"

void NavigationController::UpdateSurface() {
    // Nothing was built ahead for the world's first mesh: its tiles are begun at once, from the geometry
    // as it stands, for the rebuild a frame later to take those that did not change meanwhile.
    if (NavMeshSurface* surface = navMeshSurface.get(); surface && !asyncOperation)
        surface->PrepareNavMesh({});
    StartCoroutine(UpdateSurfaceRoutine());
}

Routine NavigationController::UpdateSurfaceRoutine() {
    co_await NextFrame();
    if (NavMeshSurface* surface = navMeshSurface.get()) {
        asyncOperation = surface->UpdateNavMesh();
        PrepareForOpenings(*surface);
    } else {
        Log::Info("navigation not rebuilt: '" + gameObject->name + "' has no navigation surface");
    }
}

void NavigationController::PrepareForOpenings(NavMeshSurface& surface) const {
    const World* world = gameObject->GetComponentInParent<World>();
    const Rooms* rooms = world ? world->rooms.get() : nullptr;
    if (!rooms)
        return;
    for (const Room* room : rooms->roomsArray) {
        if (room->isOpen)
            continue;
        // A closed room shows its openers once the player can pay into them.
        for (const Room::OpenerData& opener : room->openerDatas) {
            if (opener.openerObject && opener.openerObject->activeSelf()) {
                surface.PrepareNavMesh(OnceOpen(*room));
                break;
            }
        }
    }
}

// Mirrors what Room::OpenRoom shows and hides; a guess that misses costs only the time it saves.
NavMeshGeometryCollector::Assumed NavigationController::OnceOpen(const Room& room) {
    NavMeshGeometryCollector::Assumed assumed;
    for (const GameObject* group : {room.staticObjects, room.dynamicObjects, room.floorCollides}) {
        if (group)
            assumed.shown.push_back(group);
    }
    if (room.borderColliders)
        assumed.hidden.push_back(room.borderColliders);
    for (const Room::OpenerData& opener : room.openerDatas) {
        if (opener.openerObject)
            assumed.hidden.push_back(opener.openerObject);
    }
    return assumed;
}
