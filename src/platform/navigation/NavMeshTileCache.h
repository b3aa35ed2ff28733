#pragma once

// Internal to the navigation layer: every tile built for one surface, shared by its builds.

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshTileSet.h"

// The tiles built (or being built) for one surface with one set of settings, found by where they lie and
// the triangles they were built from. A tile is a pure function of the two, so any build that meets the
// same triangles at the same place takes the tile another build made, or waits for the one being made,
// instead of building it again: rebuilds, and builds made ahead for geometry still to come, share their
// work. Safe to use from several threads at once.
class NavMeshTileCache {
  public:
    // The caller's promise to build `tile` (its triangles set, its data still empty) and then fulfil
    // `built`.
    struct Job {
        NavMeshTileSet::Coordinate at;
        std::shared_ptr<NavMeshTileSet::Tile> tile;
        std::promise<void> built;
    };
    struct Claim {
        std::shared_ptr<const NavMeshTileSet::Tile> tile;  // its data may be read once `built` is ready
        std::shared_future<void> built;
        std::optional<Job> job;  // set when nobody has built or is building the tile yet
    };

    explicit NavMeshTileCache(const NavMeshBuildSettings& settings) : settings_(settings) {}

    const NavMeshBuildSettings& settings() const { return settings_; }
    // The tile at `at` built from `triangles`: one built or under way, or a new one for the caller to build.
    Claim ClaimTile(NavMeshTileSet::Coordinate at, std::vector<float> triangles);
    // Tiles held, built or under way.
    size_t size() const;

  private:
    struct Entry {
        std::shared_ptr<const NavMeshTileSet::Tile> tile;
        std::shared_future<void> built;
    };

    NavMeshBuildSettings settings_;
    mutable std::mutex mutex_;
    std::map<NavMeshTileSet::Coordinate, std::vector<Entry>> entries_;
};
