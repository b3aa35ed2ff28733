#include "player/NavigationController.h"

#include "platform/application/Log.h"

void NavigationController::UpdateSurface() {
    // Nothing was built ahead for the world's first mesh: its tiles are begun at once, from the geometry
    // as it stands, for the rebuild a frame later to take those that did not change meanwhile.
    if (NavMeshSurface* surface = navMeshSurface.get(); surface && !asyncOperation)
        surface->PrepareNavMesh();
    StartCoroutine(UpdateSurfaceRoutine());
}

Routine NavigationController::UpdateSurfaceRoutine() {
    co_await NextFrame();
    if (NavMeshSurface* surface = navMeshSurface.get()) {
        asyncOperation = surface->UpdateNavMesh();
    } else {
        Log::Info("navigation not rebuilt: '" + gameObject->name + "' has no navigation surface");
    }
}
