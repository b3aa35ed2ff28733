/*
 * Looks up the tiles of one build and sums up what they hold, telling walkable tiles from empty
 * ones by their data.
 */
#include "platform/navigation/NavMeshTileSet.h"

#include <DetourNavMesh.h>

#include <algorithm>

std::shared_ptr<const NavMeshTileSet::Tile> NavMeshTileSet::Find(Coordinate at) const {
    const auto found = tiles_.find(at);
    return found == tiles_.end() ? nullptr : found->second;
}

bool NavMeshTileSet::HasWalkableTile() const {
    return std::any_of(tiles_.begin(), tiles_.end(),
                       [](const auto& entry) { return !entry.second->data.empty(); });
}

int NavMeshTileSet::PolygonCount() const {
    int polygons = 0;
    for (const auto& [at, tile] : tiles_) {
        // A tile's data starts with Detour's header, which holds the count; empty data has none to
        // read.
        if (!tile->data.empty())
            polygons += reinterpret_cast<const dtMeshHeader*>(tile->data.data())->polyCount;
    }
    return polygons;
}
