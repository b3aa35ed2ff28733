#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class NavMeshTileSet;

// Builds the tiles of a navigation mesh from a geometry snapshot with Recast. Touches nothing but its
// arguments, so it runs on the build worker (with a few helper threads for the tiles, at the worker's
// lowered priority). Tiles whose triangles are the same as in `previous` (built
// with the same settings) are taken from it instead of being built again. Gives nullptr when nothing is
// walkable (empty geometry, bad settings, a world too large for one mesh).
class NavMeshBuilder {
  public:
    static std::shared_ptr<const NavMeshTileSet> Build(const NavMeshGeometry& geometry,
                                                       const NavMeshBuildSettings& settings,
                                                       const NavMeshTileSet* previous);
    // Whether geometry within `low`..`high` fits the tiles of one mesh, which holds a square of about
    // 400 units on a side.
    static bool FitsOneMesh(const glm::vec3& low, const glm::vec3& high,
                            const NavMeshBuildSettings& settings);
};
