#include "player/NavigationController.h"

#include "platform/application/Log.h"

void NavigationController::UpdateSurface() {
    StartCoroutine(UpdateSurfaceRoutine());
}

Routine NavigationController::UpdateSurfaceRoutine() {
    co_await NextFrame();
    if (NavMeshSurface* surface = navMeshSurface.get())
        asyncOperation = surface->UpdateNavMesh();
    else
        Log::Info("navigation not rebuilt: '" + gameObject->name + "' has no navigation surface");
}
