#pragma once

// Internal to the navigation layer; Detour's types stay declared only, so that including this header
// pulls in no Detour header. Game code uses NavMesh.h and the components.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavMeshTileSet.h"

class dtNavMesh;
class dtPathCorridor;
class dtNavMeshQuery;
class dtQueryFilter;

// A built navigation mesh, tiled, with its query object. Made on the build worker, then used only on the
// main thread (Detour queries keep scratch state and are not shared between threads), where later builds
// replace the tiles that changed in place.
class NavMeshData {
  public:
    // Detour's polygon reference (checked against PolygonRef where Detour is included).
    using PolygonRef = std::uint32_t;

    // Tiles in use at once, and polygons in one tile: together they leave Detour 12 bits of each polygon
    // reference to tell a replaced tile's polygons from its predecessor's.
    static constexpr int kMaxTiles = 1024;
    static constexpr int kMaxTilePolygons = 1024;

    struct Location {
        PolygonRef polygon;
        glm::vec3 position;
    };
    // The polygons from one location towards another, and where on them the way ends: at the goal when
    // complete, else at the reachable point closest to it.
    struct Corridor {
        std::vector<PolygonRef> polygons;
        glm::vec3 end{0.0f};
        bool complete = false;
    };

    // A Detour mesh holding every tile of `tiles`; nullptr if Detour cannot set it or its query up.
    static std::unique_ptr<NavMeshData> Create(std::shared_ptr<const NavMeshTileSet> tiles);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Puts in the tiles of `next` (built with the same settings) that differ from those in use, in place:
    // the polygons of every other tile keep their references, so paths and crowds on them carry on, and
    // references into a replaced tile read as invalid. False when no tile changed.
    bool Update(std::shared_ptr<const NavMeshTileSet> next);

    dtNavMesh* detourMesh() const { return mesh_; }
    // False for a reference into a tile that has since been replaced or removed.
    bool IsValidPolygon(PolygonRef polygon) const;
    const std::shared_ptr<const NavMeshTileSet>& tiles() const { return tiles_; }
    const NavMeshBuildSettings& settings() const { return tiles_->settings(); }

    // The closest mesh point below or beside a character standing at `point`.
    std::optional<Location> FindNearestStanding(const glm::vec3& point) const;
    std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
    std::optional<NavMeshHit> Raycast(const glm::vec3& from, const glm::vec3& to) const;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // At most `maxPolygons` long; nothing when the search fails.
    std::optional<Corridor> FindCorridor(const Location& start, const Location& end, int maxPolygons) const;
    // Slides the end of `corridor` along the mesh to `target`, taking in the polygons it crosses: how a
    // path follows a destination that moved a little. True when the corridor now ends at `target`; false
    // (with the end left wherever the slide stopped) when the way there is blocked or too long to slide.
    bool SlideCorridorEnd(dtPathCorridor& corridor, const Location& target) const;
    // The corners along a corridor of polygons from `start` to `end`.
    std::vector<glm::vec3> StraightPath(const glm::vec3& start, const glm::vec3& end,
                                        const PolygonRef* corridor, int corridorSize) const;

  private:
    NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query, std::shared_ptr<const NavMeshTileSet> tiles);
    // Copies the tile's data into the mesh; false when the mesh has no room for it.
    bool AddTile(const NavMeshTileSet::Tile& tile);
    void RemoveTile(NavMeshTileSet::Coordinate at);
    // The closest mesh point inside the box of `halfExtents` around `point`.
    std::optional<Location> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
    // The box around a point searched for the mesh below or beside a standing character.
    glm::vec3 standingExtents() const;
    glm::vec3 SurfacePoint(PolygonRef polygon, const glm::vec3& point) const;

    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::shared_ptr<const NavMeshTileSet> tiles_;
};
