#pragma once

// Internal to the navigation layer: the navigation mesh as tiles, between the builder and NavMeshData.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"

// The tiles of one build of a navigation mesh: a fixed grid of squares over the world (x and z), each
// built by Recast from the triangles that reach it. A rebuild builds again only the tiles whose triangles
// changed and shares the others with the build before it. Tiles never change once built, so the worker
// and the main thread read them freely.
class NavMeshTileSet {
  public:
    struct Tile {
        std::vector<float> triangles;     // the world triangles it was built from, 9 floats each
        std::vector<unsigned char> data;  // Detour's tile; empty when nothing in it is walkable
    };
    using Coordinate = std::pair<int, int>;  // the tile's column along x and row along z

    // Cells along each side of a tile: 12.8 units at the default cell size.
    static constexpr int kTileCells = 64;

    explicit NavMeshTileSet(const NavMeshBuildSettings& settings) : settings_(settings) {}

    const NavMeshBuildSettings& settings() const { return settings_; }
    float tileSize() const { return settings_.cellSize * kTileCells; }
    const std::map<Coordinate, std::shared_ptr<const Tile>>& tiles() const { return tiles_; }
    // nullptr when the set has no tile there.
    std::shared_ptr<const Tile> Find(Coordinate at) const;
    void Put(Coordinate at, std::shared_ptr<const Tile> tile) { tiles_[at] = std::move(tile); }
    bool HasWalkableTile() const;
    // The walkable polygons of every tile together.
    int PolygonCount() const;

  private:
    NavMeshBuildSettings settings_;
    std::map<Coordinate, std::shared_ptr<const Tile>> tiles_;
};
