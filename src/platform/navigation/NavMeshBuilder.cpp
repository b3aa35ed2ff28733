#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "platform/application/BackgroundWork.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshTileCache.h"
#include "platform/navigation/NavMeshTileSet.h"

namespace {

// Grids taller than this (a world kilometres high) are refused.
constexpr int kMaxGridSide = 4096;
constexpr int kMaxVerticesPerPolygon = 6;
constexpr unsigned short kWalkableFlag = 1;
constexpr int kFloatsPerTriangle = 9;
// Threads that build the tiles of one rebuild side by side.
constexpr size_t kMaxBuildThreads = 4;

using Coordinate = NavMeshTileSet::Coordinate;
using TileTriangles = std::map<Coordinate, std::vector<float>>;

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

float AtLeast(float value, float minimum) {
    return std::isfinite(value) ? std::max(value, minimum) : minimum;
}

NavMeshBuildSettings Sanitized(NavMeshBuildSettings settings) {
    settings.cellSize = AtLeast(settings.cellSize, 0.01f);
    settings.cellHeight = AtLeast(settings.cellHeight, 0.01f);
    settings.agentRadius = AtLeast(settings.agentRadius, 0.0f);
    settings.agentHeight = AtLeast(settings.agentHeight, settings.cellHeight);
    settings.maxClimb = AtLeast(settings.maxClimb, 0.0f);
    settings.maxSlope = std::clamp(AtLeast(settings.maxSlope, 0.0f), 0.0f, 90.0f);
    return settings;
}

// Recast's settings in voxels for every tile; the bounds are set per tile.
rcConfig TileConfig(const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    config.tileSize = NavMeshTileSet::kTileCells;
    // A tile sees this far into its neighbours, so that walls beside its edge erode it the same way.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.width;
    return config;
}

// The tile's square widened by its border, with the height of its own triangles; nothing when those
// are not finite or too tall for one grid.
bool SetTileBounds(rcConfig& config, Coordinate at, const std::vector<float>& triangles) {
    const float size = config.cs * static_cast<float>(config.tileSize);
    const float border = config.cs * static_cast<float>(config.borderSize);
    rcCalcBounds(triangles.data(), static_cast<int>(triangles.size() / 3), config.bmin, config.bmax);
    config.bmin[0] = static_cast<float>(at.first) * size - border;
    config.bmin[2] = static_cast<float>(at.second) * size - border;
    config.bmax[0] = static_cast<float>(at.first + 1) * size + border;
    config.bmax[2] = static_cast<float>(at.second + 1) * size + border;
    // Recast rounds the top of every surface up to a whole cell. Lifting the grid a hair keeps a surface
    // that lies on a cell boundary (a floor at a whole height) from rounding up a full cell by float error.
    config.bmin[1] += 0.01f * config.ch;
    const float cells = (config.bmax[1] - config.bmin[1]) / config.ch;
    return cells < kMaxGridSide;  // also refuses NaN and infinite heights
}

// Voxelises the triangles, keeps the spans a character can stand in and erodes them by its radius.
RecastPtr<rcCompactHeightfield> BuildWalkableField(rcContext& context, const rcConfig& config,
                                                   const std::vector<float>& triangles) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return nullptr;
    const int triangleCount = static_cast<int>(triangles.size() / kFloatsPerTriangle);
    std::vector<int> corners(static_cast<size_t>(triangleCount) * 3);
    std::iota(corners.begin(), corners.end(), 0);
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, triangles.data(), triangleCount * 3,
                            corners.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, triangles.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return nullptr;
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *field))
        return nullptr;
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *field))
        return nullptr;
    if (!rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, config.borderSize, config.minRegionArea, config.mergeRegionArea))
        return nullptr;
    return field;
}

// Turns one tile's Recast polygon mesh into Detour tile data; empty when it has no polygons.
std::vector<unsigned char> MakeDetourTile(Coordinate at, const rcConfig& config,
                                          const NavMeshBuildSettings& settings, rcPolyMesh& polygons,
                                          const rcPolyMeshDetail& detail) {
    if (polygons.npolys == 0 || polygons.npolys > NavMeshData::kMaxTilePolygons)
        return {};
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
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.tileX = at.first;
    params.tileY = at.second;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return {};
    std::vector<unsigned char> tile(data, data + dataSize);
    dtFree(data);
    return tile;
}

// The Detour data of the tile at `at` from the triangles that reach it; empty when nothing is walkable.
std::vector<unsigned char> BuildTile(Coordinate at, const std::vector<float>& triangles,
                                     const NavMeshBuildSettings& settings) {
    rcConfig config = TileConfig(settings);
    if (!SetTileBounds(config, at, triangles))
        return {};
    rcContext context(false);
    const auto field = BuildWalkableField(context, config, triangles);
    if (!field)
        return {};
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return {};
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return {};
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *field, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return {};
    return MakeDetourTile(at, config, settings, *polygons, *detail);
}

// The tiles a span of the axis reaches, widened by `border`.
std::pair<int, int> TileSpan(float low, float high, float border, float tileSize) {
    return {static_cast<int>(std::floor((low - border) / tileSize)),
            static_cast<int>(std::floor((high + border) / tileSize))};
}

// Every triangle, copied to each tile whose bordered square its bounds reach; nothing when the world
// needs more tiles than one mesh holds (or its bounds are not finite).
std::optional<TileTriangles> SortIntoTiles(const NavMeshGeometry& geometry,
                                           const NavMeshBuildSettings& settings) {
    const rcConfig config = TileConfig(settings);
    const float tileSize = config.cs * static_cast<float>(config.tileSize);
    const float border = config.cs * static_cast<float>(config.borderSize);
    glm::vec3 low, high;
    rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), &low.x, &high.x);
    if (!NavMeshBuilder::FitsOneMesh(low, high, settings))
        return std::nullopt;
    TileTriangles tiles;
    const std::vector<float>& vertices = geometry.vertices;
    for (size_t t = 0; t + 2 < geometry.triangles.size(); t += 3) {
        float corners[kFloatsPerTriangle];
        for (int k = 0; k < 3; ++k)
            std::copy_n(&vertices[static_cast<size_t>(geometry.triangles[t + k]) * 3], 3, &corners[k * 3]);
        const auto [fromColumn, toColumn] =
            TileSpan(std::min({corners[0], corners[3], corners[6]}),
                     std::max({corners[0], corners[3], corners[6]}), border, tileSize);
        const auto [fromRow, toRow] =
            TileSpan(std::min({corners[2], corners[5], corners[8]}),
                     std::max({corners[2], corners[5], corners[8]}), border, tileSize);
        for (int column = fromColumn; column <= toColumn; ++column) {
            for (int row = fromRow; row <= toRow; ++row) {
                std::vector<float>& tile = tiles[{column, row}];
                tile.insert(tile.end(), corners, corners + kFloatsPerTriangle);
            }
        }
    }
    return tiles;
}

// Builds the tiles on up to kMaxBuildThreads threads, this one included (helpers take the priority of
// the thread that starts them: lowered on the build worker, not on a main thread that took the build
// over), each unless another build has begun it, and tells the waiters of each as it is done. Each tile is
// built from its own triangles alone, so the result is the same however the tiles are shared out.
void BuildTiles(const std::vector<std::shared_ptr<NavMeshTileCache::Job>>& jobs,
                const NavMeshBuildSettings& settings) {
    const size_t cores =
        BackgroundWork::kThreadsAvailable ? std::max(std::thread::hardware_concurrency(), 2u) - 1 : 1;
    const size_t threads = std::min({kMaxBuildThreads, cores, jobs.size()});
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            NavMeshTileCache::Job& job = *jobs[i];
            if (!job.Begin())
                continue;
            job.tile->data = BuildTile(job.at, job.tile->triangles, settings);
            job.built.set_value();
        }
    };
    std::vector<std::thread> helpers;
    for (size_t helper = 1; helper < threads; ++helper)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace

bool NavMeshBuilder::FitsOneMesh(const glm::vec3& low, const glm::vec3& high,
                                 const NavMeshBuildSettings& settings) {
    const rcConfig config = TileConfig(Sanitized(settings));
    const float tileSize = config.cs * static_cast<float>(config.tileSize);
    const float border = config.cs * static_cast<float>(config.borderSize);
    // Spans are counted in doubles: a huge or infinite world must not wrap round to a small count.
    const auto span = [&](float from, float to) {
        return std::floor((double(to) + border) / tileSize) - std::floor((double(from) - border) / tileSize) +
               1;
    };
    const double tileCount = span(low.x, high.x) * span(low.z, high.z);
    return tileCount <= NavMeshData::kMaxTiles;  // also refuses NaN bounds
}

std::shared_ptr<const NavMeshTileSet> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                            const NavMeshBuildSettings& requested,
                                                            NavMeshTileCache* cache) {
    if (geometry.triangleCount() == 0)
        return nullptr;
    const NavMeshBuildSettings settings = Sanitized(requested);
    std::optional<TileTriangles> sorted = SortIntoTiles(geometry, settings);
    if (!sorted)
        return nullptr;
    NavMeshTileCache ownTiles(requested);
    NavMeshTileCache& tiles = cache && cache->settings() == requested ? *cache : ownTiles;
    std::vector<std::pair<Coordinate, NavMeshTileCache::Claim>> claims;
    std::vector<std::shared_ptr<NavMeshTileCache::Job>> unbegun;
    for (auto& [at, triangles] : *sorted) {
        NavMeshTileCache::Claim claim = tiles.ClaimTile(at, std::move(triangles));
        if (!claim.job->begun)
            unbegun.push_back(claim.job);
        claims.emplace_back(at, std::move(claim));
    }
    BuildTiles(unbegun, settings);
    auto built = std::make_shared<NavMeshTileSet>(settings);
    for (const auto& [at, claim] : claims) {
        claim.built.get();  // a tile another build began may still be under way
        built->Put(at, claim.tile);
    }
    if (!built->HasWalkableTile())
        return nullptr;
    return built;
}
