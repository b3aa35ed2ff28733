/*
 * Keeps a Detour mesh in step with a set of prebuilt tiles and answers point, ray and path queries
 * on it. Create loads the tiles that hold data; Update later swaps only those whose bytes differ,
 * so polygon references into the others stay valid. Path and ray queries first snap their start to
 * a polygon within an agent-sized box. Searches share one query object whose scratch nodes even
 * const methods overwrite, so calls on one NavMeshData must not overlap.
 */
#include "platform/navigation/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>
#include <type_traits>

namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
const std::vector<unsigned char> kNoData;
// A slid corridor end this close to its target (squared, across) has reached it.
constexpr float kSlideReachedSquared = 1e-8f;

static_assert(std::is_same_v<NavMeshData::PolygonRef, dtPolyRef>, "the header names Detour's reference type");
static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "Detour reads points as packed float triples");

const float* Raw(const glm::vec3& point) {
    return &point.x;
}

bool IsFinite(const glm::vec3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Create(std::shared_ptr<const NavMeshTileSet> tiles) {
    dtNavMeshParams params{};
    params.tileWidth = tiles->tileSize();
    params.tileHeight = tiles->tileSize();
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxTilePolygons;
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!mesh || !query || dtStatusFailed(mesh->init(&params)) ||
        dtStatusFailed(query->init(mesh, kQueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    // Owns mesh and query from here on. The tile set is copied, not moved: the loop below still
    // reads it.
    auto data = std::unique_ptr<NavMeshData>(new NavMeshData(mesh, query, tiles));
    for (const auto& [at, tile] : tiles->tiles()) {
        if (!tile->data.empty())
            data->AddTile(*tile);
    }
    return data;
}

NavMeshData::NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, std::shared_ptr<const NavMeshTileSet> tiles)
    : mesh_(mesh), query_(query), filter_(std::make_unique<dtQueryFilter>()), tiles_(std::move(tiles)) {}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::IsValidPolygon(PolygonRef polygon) const {
    return mesh_->isValidPolyRef(polygon);
}

bool NavMeshData::Update(std::shared_ptr<const NavMeshTileSet> next) {
    // Places of both sets, each once. Old tiles at A and B and new ones at B and C give A, B, C: A
    // is removed, B compared, C added.
    std::vector<NavMeshTileSet::Coordinate> places;
    for (const auto& [at, tile] : tiles_->tiles())
        places.push_back(at);
    for (const auto& [at, tile] : next->tiles()) {
        if (!tiles_->Find(at))
            places.push_back(at);
    }
    bool changed = false;
    for (const NavMeshTileSet::Coordinate& at : places) {
        const auto before = tiles_->Find(at);
        const auto after = next->Find(at);
        // A missing tile compares as one without data, so going from one to the other leaves the
        // mesh alone.
        if (before == after || (before ? before->data : kNoData) == (after ? after->data : kNoData))
            continue;  // shared with this build, or built again the same
        // Detour refuses a tile at an occupied place, so the old one goes first. Its removal also
        // invalidates references to its polygons, which IsValidPolygon then reports.
        RemoveTile(at);
        if (after && !after->data.empty())
            AddTile(*after);
        changed = true;
    }
    tiles_ = std::move(next);
    return changed;
}

bool NavMeshData::AddTile(const NavMeshTileSet::Tile& tile) {
    const int size = static_cast<int>(tile.data.size());
    // The mesh releases the data with dtFree, so it must come from dtAlloc. Ownership passes only
    // when addTile succeeds; until then the copy is freed here.
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.data.size(), DT_ALLOC_PERM));
    if (!copy)
        return false;
    std::copy(tile.data.begin(), tile.data.end(), copy);
    // The mesh writes its links into the data it is given, so every mesh gets a copy of its own.
    if (dtStatusFailed(mesh_->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        return false;
    }
    return true;
}

void NavMeshData::RemoveTile(NavMeshTileSet::Coordinate at) {
    if (const dtTileRef ref = mesh_->getTileRefAt(at.first, at.second, 0))
        mesh_->removeTile(ref, nullptr, nullptr);
}

glm::vec3 NavMeshData::standingExtents() const {
    const NavMeshBuildSettings& built = settings();
    // Half extents: a radius of 0.4 and cells of 0.2 reach 1.0 to each side, and a full agent
    // height both up and down.
    const float across = 2.0f * built.agentRadius + built.cellSize;
    return {across, built.agentHeight, across};
}

std::optional<NavMeshData::Location> NavMeshData::FindNearest(const glm::vec3& point,
                                                              const glm::vec3& halfExtents) const {
    if (!IsFinite(point))
        return std::nullopt;
    dtPolyRef polygon = 0;
    glm::vec3 nearest(0.0f);
    const dtStatus status =
        query_->findNearestPoly(Raw(point), Raw(halfExtents), filter_.get(), &polygon, &nearest.x);
    // Detour counts an empty search box as a success and reports it by a reference of 0.
    if (dtStatusFailed(status) || polygon == 0)
        return std::nullopt;
    return Location{polygon, nearest};
}

std::optional<NavMeshData::Location> NavMeshData::FindNearestStanding(const glm::vec3& point) const {
    return FindNearest(point, standingExtents());
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const glm::vec3& point, float maxDistance) const {
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance))
        return std::nullopt;
    const auto nearest = FindNearest(point, glm::vec3(maxDistance));
    if (!nearest)
        return std::nullopt;
    const float distance = glm::distance(point, nearest->position);
    // The search box is a cube, so its corners lie beyond the range: with maxDistance 1, a point
    // 0.8 off along both x and z is found but is 1.13 away, and is dropped.
    if (distance > maxDistance)
        return std::nullopt;
    return NavMeshHit{nearest->position, distance};
}

// Returns nothing when the ray reaches `to`, otherwise where it was blocked. A start off the mesh,
// a target that is not finite or a failed cast counts as blocked on the spot, at distance 0.
std::optional<NavMeshHit> NavMeshData::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    const auto start = FindNearestStanding(from);
    if (!start)
        return NavMeshHit{from, 0.0f};
    if (!IsFinite(to))
        return NavMeshHit{start->position, 0.0f};
    dtPolyRef visited[kMaxPathPolygons];
    dtRaycastHit hit{};
    hit.path = visited;
    hit.maxPath = kMaxPathPolygons;
    const dtStatus status =
        query_->raycast(start->polygon, Raw(start->position), Raw(to), filter_.get(), 0, &hit);
    if (dtStatusFailed(status))
        return NavMeshHit{start->position, 0.0f};
    if (hit.t == FLT_MAX)
        return std::nullopt;
    // `t` is the share of the way covered, and the height is only interpolated: from (0, 1, 0) to
    // (10, 3, 0), a `t` of 0.25 gives (2.5, 1.5, 0). SurfacePoint then corrects the height on the
    // last polygon visited.
    const glm::vec3 flat = start->position + (to - start->position) * hit.t;
    const dtPolyRef last = hit.pathCount > 0 ? visited[hit.pathCount - 1] : start->polygon;
    const glm::vec3 blocked = SurfacePoint(last, flat);
    return NavMeshHit{blocked, glm::distance(start->position, blocked)};
}

bool NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    // Reset first, so that every early return leaves an invalid path without the caller's previous
    // corners.
    path.status = NavMeshPathStatus::PathInvalid;
    path.ClearCorners();
    const auto start = FindNearestStanding(from);
    const auto end = FindNearestStanding(to);
    const auto corridor = start && end ? FindCorridor(*start, *end, kMaxPathPolygons) : std::nullopt;
    if (!corridor)
        return false;
    path.corners = StraightPath(start->position, corridor->end, corridor->polygons.data(),
                                static_cast<int>(corridor->polygons.size()));
    if (path.corners.empty())
        return false;
    path.status = corridor->complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

std::optional<NavMeshData::Corridor> NavMeshData::FindCorridor(const Location& start, const Location& end,
                                                               int maxPolygons) const {
    Corridor corridor;
    corridor.polygons.resize(static_cast<size_t>(std::max(maxPolygons, 1)));
    int size = 0;
    const dtStatus status =
        query_->findPath(start.polygon, end.polygon, Raw(start.position), Raw(end.position), filter_.get(),
                         corridor.polygons.data(), &size, maxPolygons);
    if (dtStatusFailed(status) || size == 0)
        return std::nullopt;
    corridor.polygons.resize(static_cast<size_t>(size));
    // findPath also succeeds when it cannot get to the target, with a corridor that stops short.
    // The end then becomes the point of the last polygon closest to the target.
    corridor.complete = corridor.polygons.back() == end.polygon;
    corridor.end = end.position;
    if (!corridor.complete)
        query_->closestPointOnPoly(corridor.polygons.back(), Raw(end.position), &corridor.end.x, nullptr);
    return corridor;
}

bool NavMeshData::SlideCorridorEnd(dtPathCorridor& corridor, const Location& target) const {
    if (corridor.getPathCount() == 0 || !IsFinite(target.position) ||
        !corridor.moveTargetPosition(Raw(target.position), query_, filter_.get()))
        return false;
    // The slide follows the surface and can stop at a wall, so a false here still leaves the
    // corridor changed. The distance ignores height; comparing polygons tells a floor from the one
    // above it.
    return corridor.getLastPoly() == target.polygon &&
           dtVdist2DSqr(corridor.getTarget(), Raw(target.position)) <= kSlideReachedSquared;
}

std::vector<glm::vec3> NavMeshData::StraightPath(const glm::vec3& start, const glm::vec3& end,
                                                 const dtPolyRef* corridor, int corridorSize) const {
    glm::vec3 corners[kMaxCorners];
    int cornerCount = 0;
    const dtStatus status =
        query_->findStraightPath(Raw(start), Raw(end), corridor, corridorSize, &corners[0].x, nullptr,
                                 nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(status))
        return {};
    return std::vector<glm::vec3>(corners, corners + cornerCount);
}

glm::vec3 NavMeshData::SurfacePoint(dtPolyRef polygon, const glm::vec3& point) const {
    // Starts as a copy, so the given height stands when the query finds none on the polygon.
    glm::vec3 surface = point;
    query_->getPolyHeight(polygon, Raw(point), &surface.y);
    return surface;
}
