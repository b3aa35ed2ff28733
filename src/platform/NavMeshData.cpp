/*
 * Answers movement questions against one Detour mesh: snapping points to it, casting along its
 * surface and finding paths. World points are first snapped to a polygon and a position on it,
 * since Detour's searches start from that pair. A path then takes two stages: a corridor of
 * polygons, and the corners pulled tight through it. Every search goes through the one query
 * object, which holds a pointer to the mesh.
 */
#include "platform/NavMeshData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

// The node pool bounds a search: when findPath runs out of nodes, it returns the best partial way
// it has.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;

static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "Detour reads points as packed float triples");

const float* Raw(const glm::vec3& point) {
    return &point.x;
}

bool IsFinite(const glm::vec3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

// The mesh is freed on failure too, so the caller must let go of it whatever comes back.
std::unique_ptr<NavMeshData> NavMeshData::Create(dtNavMesh* mesh, const NavMeshBuildSettings& settings) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, kQueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<NavMeshData>(new NavMeshData(mesh, query, settings));
}

NavMeshData::NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const NavMeshBuildSettings& settings)
    : mesh_(mesh), query_(query), settings_(settings) {}

NavMeshData::~NavMeshData() {
    // The query goes first because it refers to the mesh.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// These are half sizes. With a radius of 0.5 and a cell size of 0.25 the box reaches 1.25 to each
// side, and a full agent height both up and down.
glm::vec3 NavMeshData::standingExtents() const {
    const float across = 2.0f * settings_.agentRadius + settings_.cellSize;
    return {across, settings_.agentHeight, across};
}

std::optional<NavMeshData::Location> NavMeshData::FindNearest(const glm::vec3& point,
                                                              const glm::vec3& halfExtents) const {
    if (!IsFinite(point))
        return std::nullopt;
    dtPolyRef polygon = 0;
    glm::vec3 nearest(0.0f);
    const dtStatus status =
        query_->findNearestPoly(Raw(point), Raw(halfExtents), &filter_, &polygon, &nearest.x);
    // Detour also reports success when the box holds no polygon, and leaves the reference at 0.
    if (dtStatusFailed(status) || polygon == 0)
        return std::nullopt;
    return Location{polygon, nearest};
}

std::optional<NavMeshData::Location> NavMeshData::FindNearestStanding(const glm::vec3& point) const {
    return FindNearest(point, standingExtents());
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const glm::vec3& point, float maxDistance) const {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // distances.
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance))
        return std::nullopt;
    const auto nearest = FindNearest(point, glm::vec3(maxDistance));
    if (!nearest)
        return std::nullopt;
    const float distance = glm::distance(point, nearest->position);
    // The box searched has corners beyond the radius: with a maximum of 1, a point 0.9 away on
    // both x and z lies inside it but is about 1.27 off.
    if (distance > maxDistance)
        return std::nullopt;
    return NavMeshHit{nearest->position, distance};
}

// An empty result means the way is clear. A start off the mesh, an unusable target or a failed
// cast counts as blocked at distance 0.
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
    const dtStatus status = query_->raycast(start->polygon, Raw(start->position), Raw(to), &filter_, 0, &hit);
    if (dtStatusFailed(status))
        return NavMeshHit{start->position, 0.0f};
    // Detour sets t to FLT_MAX when the ray reaches its end without meeting a wall.
    if (hit.t == FLT_MAX)
        return std::nullopt;
    // Below FLT_MAX, t is the fraction of the way covered: from x = 2 to x = 10 with t = 0.25
    // gives x = 4. The height is only interpolated, so it is then read from the last polygon
    // crossed.
    const glm::vec3 flat = start->position + (to - start->position) * hit.t;
    const dtPolyRef last = hit.pathCount > 0 ? visited[hit.pathCount - 1] : start->polygon;
    const glm::vec3 blocked = SurfacePoint(last, flat);
    return NavMeshHit{blocked, glm::distance(start->position, blocked)};
}

bool NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    // Reset before searching, so that an early return cannot leave an earlier result in a reused
    // path.
    path.status = NavMeshPathStatus::PathInvalid;
    path.ClearCorners();
    const auto start = FindNearestStanding(from);
    const auto end = FindNearestStanding(to);
    const auto corridor = start && end ? FindCorridor(*start, *end, kMaxPathPolygons) : std::nullopt;
    if (!corridor)
        return false;
    // Aims at the corridor's end rather than the snapped goal, which a partial corridor does not
    // reach.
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
    // At least one element, as a negative limit would turn into an enormous size.
    corridor.polygons.resize(static_cast<size_t>(std::max(maxPolygons, 1)));
    int size = 0;
    const dtStatus status =
        query_->findPath(start.polygon, end.polygon, Raw(start.position), Raw(end.position), &filter_,
                         corridor.polygons.data(), &size, maxPolygons);
    if (dtStatusFailed(status) || size == 0)
        return std::nullopt;
    corridor.polygons.resize(static_cast<size_t>(size));
    // findPath succeeds even when it only gets near the goal, so the last polygon decides: 4, 7, 9
    // is complete for a goal in 9 and partial for one in 12.
    corridor.complete = corridor.polygons.back() == end.polygon;
    corridor.end = end.position;
    if (!corridor.complete)
        query_->closestPointOnPoly(corridor.polygons.back(), Raw(end.position), &corridor.end.x, nullptr);
    return corridor;
}

std::vector<glm::vec3> NavMeshData::StraightPath(const glm::vec3& start, const glm::vec3& end,
                                                 const dtPolyRef* corridor, int corridorSize) const {
    // Detour fills this as one flat run of floats, start and end included, and stops at
    // kMaxCorners.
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
    // Starts as a copy, so the given height stays if Detour writes none.
    glm::vec3 surface = point;
    query_->getPolyHeight(polygon, Raw(point), &surface.y);
    return surface;
}
