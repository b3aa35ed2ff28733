/*
 * Hands mesh builds, per-frame stepping and its own removal to the scene's NavigationWorld.
 * Geometry is collected during the call itself, so colliders moved afterwards do not affect that
 * build.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/objects/Scene.h"

std::shared_ptr<AsyncOperation> NavMeshSurface::UpdateNavMesh() {
    return gameObject->scene().service<NavigationWorld>().StartBuild(
        *this, NavMeshGeometryCollector::Collect(*gameObject, layerMask), settings);
}

// Takes the same snapshot as UpdateNavMesh but gives the caller no operation.
void NavMeshSurface::PrepareNavMesh() {
    gameObject->scene().service<NavigationWorld>().PrepareBuild(
        *this, NavMeshGeometryCollector::Collect(*gameObject, layerMask), settings);
}

void NavMeshSurface::OnDestroy() {
    gameObject->scene().service<NavigationWorld>().Forget(*this);
}

void NavMeshSurface::LateUpdate() {
    gameObject->scene().service<NavigationWorld>().StepOncePerFrame();
}
