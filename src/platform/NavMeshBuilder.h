#pragma once

#include <memory>

#include "platform/NavMeshBuildSettings.h"
#include "platform/NavMeshGeometry.h"

class NavMeshData;

// Builds a navigation mesh from a geometry snapshot with Recast. Touches nothing but its arguments, so it
// runs on the build worker. Gives nullptr when nothing is walkable (empty geometry, bad settings, a world
// too large for one mesh).
class NavMeshBuilder {
  public:
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
};
