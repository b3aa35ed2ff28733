#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class NavMeshTileCache;
class NavMeshTileSet;

// Builds the tiles of a navigation mesh from a geometry snapshot with Recast. Touches nothing but its
// arguments, so it runs on the build worker (with a few helper threads for the tiles, at the worker's
// lowered priority). Tiles whose triangles `cache` (made for the same settings) already holds are
// taken from it, or waited for while another build makes them, instead of being built again; the tiles
// built go into it. Gives nullptr when nothing is walkable (empty geometry, bad settings, a world too
// large for one mesh).
class NavMeshBuilder {
  public:
    static std::shared_ptr<const NavMeshTileSet> Build(const NavMeshGeometry& geometry,
                                                       const NavMeshBuildSettings& settings,
                                                       NavMeshTileCache* cache);
    // Whether geometry within `low`..`high` fits the tiles of one mesh, which holds a square of about
    // 400 units on a side.
    static bool FitsOneMesh(const glm::vec3& low, const glm::vec3& high,
                            const NavMeshBuildSettings& settings);
};
