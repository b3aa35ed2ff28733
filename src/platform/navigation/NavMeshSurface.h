#pragma once

#include <cstdint>
#include <memory>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometryCollector.h"
#include "platform/objects/AsyncOperation.h"
#include "platform/objects/Component.h"
#include "platform/objects/LayerMask.h"

// The walkable surface of a world, built from the colliders below this object (see
// NavMeshGeometryCollector for which count). Sits on the world's root object.
class NavMeshSurface : public Component {
  public:
    NavMeshBuildSettings settings;
    LayerMask layerMask =
        LayerMask::Everything;  // layers whose colliders count; moving things belong outside it

    // Snapshots the geometry now and rebuilds the scene's navigation mesh from it on the worker thread.
    // The operation is done once the new mesh is in use, at the start of a later frame's navigation step.
    std::shared_ptr<AsyncOperation> UpdateNavMesh();
    // Builds ahead, on the worker, the tiles of the geometry as it stands, so that a later UpdateNavMesh
    // meeting the same triangles there takes them ready. Changes nothing in use.
    void PrepareNavMesh();

    // Drives the navigation step, so that rebuilds are swapped in even while no agent is about.
    void LateUpdate() override;
    // The mesh goes with the surface (a world left behind, a scene reloaded).
    void OnDestroy() override;
};
