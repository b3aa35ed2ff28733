/*
 * Builds a navigation mesh from triangles, using Recast for the geometry and Detour for the
 * result. Build first limits the settings and converts them to voxel units. The data then goes
 * from a field of walkable spans to contours, polygons and a detail mesh, and last into a Detour
 * mesh wrapped in NavMeshData. The stages build on one another, and one that reports failure ends
 * the build with null.
 */
#include "platform/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/NavMeshData.h"

namespace {

// One mesh covers the whole world; grids wider than this (a world kilometres wide) are refused.
constexpr int kMaxGridSide = 4096;
// Detour's tile builder accepts no more than six vertices per polygon.
constexpr int kMaxVerticesPerPolygon = 6;
constexpr unsigned short kWalkableFlag = 1;

// Recast's objects must go back through the free function of their own type; the overloads pick
// it, so early returns release them too.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Not a number and infinity become the minimum; std::max alone would let a NaN in `value` through.
float AtLeast(float value, float minimum) {
    return std::isfinite(value) ? std::max(value, minimum) : minimum;
}

NavMeshBuildSettings Sanitized(NavMeshBuildSettings settings) {
    // Both cell sizes are divisors later, so they must stay above zero. The cell height is limited
    // before it serves as the minimum for the agent's height.
    settings.cellSize = AtLeast(settings.cellSize, 0.01f);
    settings.cellHeight = AtLeast(settings.cellHeight, 0.01f);
    settings.agentRadius = AtLeast(settings.agentRadius, 0.0f);
    settings.agentHeight = AtLeast(settings.agentHeight, settings.cellHeight);
    settings.maxClimb = AtLeast(settings.maxClimb, 0.0f);
    settings.maxSlope = std::clamp(AtLeast(settings.maxSlope, 0.0f), 0.0f, 90.0f);
    return settings;
}

// Recast's settings in voxels, or nothing when the geometry's bounds are not finite or too large.
std::optional<rcConfig> MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Height and radius round up and climb rounds down, so the grid never grants more than was
    // asked for. With cells of 0.2, a height of 1.9 becomes 10 cells, a climb of 0.5 becomes 2 and
    // a radius of 0.35 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Given in cells: 12 world units at a cell size of 0.25 are 48 cells.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells. Isolated regions below 64 cells are dropped, which is 4 square units
    // at a cell size of 0.25; regions below 400 are merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    // Unlike the cell counts above, these two are in world units: a cell size of 0.25 samples
    // heights 1.5 apart.
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), config.bmin, config.bmax);
    // Recast rounds the top of every surface up to a whole cell. Lifting the grid a hair keeps a surface
    // that lies on a cell boundary (a floor at a whole height) from rounding up a full cell by float error.
    config.bmin[1] += 0.01f * config.ch;
    for (int axis = 0; axis < 3; ++axis) {
        const float cells = (config.bmax[axis] - config.bmin[axis]) / (axis == 1 ? config.ch : config.cs);
        // Tested before rcCalcGridSize turns the sizes into ints. At a cell size of 0.25, a side
        // of 1000 units makes 4000 cells and passes, while 1100 units make 4400 and are refused.
        if (!(cells < kMaxGridSide))  // also refuses NaN and infinite bounds
            return std::nullopt;
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Voxelises the triangles, keeps the spans a character can stand in and erodes them by its radius.
RecastPtr<rcCompactHeightfield> BuildWalkableField(rcContext& context, const rcConfig& config,
                                                   const NavMeshGeometry& geometry) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return nullptr;
    // Triangles start as unwalkable, and the marking raises those within the slope limit. Steep
    // ones are still rasterised, so they remain as obstacles.
    std::vector<unsigned char> areas(geometry.triangleCount(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(),
                            geometry.vertexCount(), geometry.triangles.data(), geometry.triangleCount(),
                            areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.vertexCount(),
                              geometry.triangles.data(), areas.data(), geometry.triangleCount(), *solid,
                              config.walkableClimb))
        return nullptr;
    // The order matters: this filter makes low steps such as kerbs walkable again and could undo
    // the ledge filter if it ran after it. The other two then remove spans beside drops higher
    // than the climb and spans without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *field))
        return nullptr;
    // Moves the walkable border inwards by the radius, so that a path can treat the character as a
    // point. It precedes the regions because they are formed from what is left.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *field))
        return nullptr;
    // The region step grows its regions from the distance field, so that has to be built first.
    // The border size is 0, as there are no neighbouring tiles.
    if (!rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea))
        return nullptr;
    return field;
}

// Turns one Recast polygon mesh into a single-tile Detour mesh.
dtNavMesh* MakeDetourMesh(const rcConfig& config, const NavMeshBuildSettings& settings, rcPolyMesh& polygons,
                          const rcPolyMeshDetail& detail) {
    // Detour's query filter skips polygons whose flags match none of its include flags, so a
    // polygon left at 0 is never walked on.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes these three in world units, hence the settings and not the cell counts in
    // `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding volume tree lets Detour find polygons near a point without testing the whole
    // tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds. Until then it belongs to
    // this function, so the failure path frees both.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& requested) {
    if (geometry.triangleCount() == 0)
        return nullptr;
    const NavMeshBuildSettings settings = Sanitized(requested);
    const std::optional<rcConfig> found = MakeConfig(geometry, settings);
    if (!found)
        return nullptr;
    const rcConfig& config = *found;

    // False turns off Recast's logging and timers.
    rcContext context(false);
    const auto field = BuildWalkableField(context, config, geometry);
    if (!field)
        return nullptr;
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return nullptr;
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return nullptr;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The compact field is still needed here, as the detail heights are sampled from it.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *field, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return nullptr;
    dtNavMesh* mesh = MakeDetourMesh(config, settings, *polygons, *detail);
    if (!mesh)
        return nullptr;
    return NavMeshData::Create(mesh, settings);
}
