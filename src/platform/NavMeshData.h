#pragma once

// Internal to the navigation layer: includes Detour. Game code uses NavMesh.h and the components.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/NavMesh.h"
#include "platform/NavMeshBuildSettings.h"
#include "platform/NavMeshPath.h"

// A built navigation mesh with its query object. Made on the build worker, then used only on the main
// thread (Detour queries keep scratch state and are not shared between threads).
class NavMeshData {
  public:
    struct Location {
        dtPolyRef polygon;
        glm::vec3 position;
    };
    // The polygons from one location towards another, and where on them the way ends: at the goal when
    // complete, else at the reachable point closest to it.
    struct Corridor {
        std::vector<dtPolyRef> polygons;
        glm::vec3 end{0.0f};
        bool complete = false;
    };

    // Takes ownership of `mesh`; nullptr if Detour cannot set up a query for it.
    static std::unique_ptr<NavMeshData> Create(dtNavMesh* mesh, const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* detourMesh() const { return mesh_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    // The closest mesh point below or beside a character standing at `point`.
    std::optional<Location> FindNearestStanding(const glm::vec3& point) const;
    std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
    std::optional<NavMeshHit> Raycast(const glm::vec3& from, const glm::vec3& to) const;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // At most `maxPolygons` long; nothing when the search fails.
    std::optional<Corridor> FindCorridor(const Location& start, const Location& end, int maxPolygons) const;
    // The corners along a corridor of polygons from `start` to `end`.
    std::vector<glm::vec3> StraightPath(const glm::vec3& start, const glm::vec3& end,
                                        const dtPolyRef* corridor, int corridorSize) const;

  private:
    NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, const NavMeshBuildSettings& settings);
    // The closest mesh point inside the box of `halfExtents` around `point`.
    std::optional<Location> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
    // The box around a point searched for the mesh below or beside a standing character.
    glm::vec3 standingExtents() const;
    glm::vec3 SurfacePoint(dtPolyRef polygon, const glm::vec3& point) const;

    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    NavMeshBuildSettings settings_;
};
