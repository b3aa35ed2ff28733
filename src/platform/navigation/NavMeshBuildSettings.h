#pragma once

// How Recast turns a world's geometry into a navigation mesh, sized for the character that walks it.
// The defaults fit a character of radius 0.4 and height 2 in rooms 10-20 units wide.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;  // walls are kept this far from the walkable area
    float agentHeight = 2.0f;  // places with less headroom are not walkable
    float maxSlope = 45.0f;    // degrees; steeper surfaces are not walkable
    float maxClimb = 0.4f;     // ledges up to this height are stepped over
    float cellSize = 0.2f;     // horizontal voxel size: finer is more exact and slower to build
    float cellHeight = 0.05f;  // vertical voxel size: the mesh lies up to this far above the floor
    bool operator==(const NavMeshBuildSettings&) const = default;
};
