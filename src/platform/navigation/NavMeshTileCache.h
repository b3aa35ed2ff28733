#pragma once

// Internal to the navigation layer: every tile built for one surface, shared by its builds.

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshTileSet.h"

// The tiles built (or to be built) for one surface with one set of settings, found by where they lie and
// the triangles they are built from. A tile is a pure function of the two, so any build that meets the
// same triangles at the same place takes the tile another build made, or builds it for both when that
// one has not begun it, or waits for it: rebuilds, and builds made ahead for geometry still to come,
// share their work. Safe to use from several threads at once.
class NavMeshTileCache {
  public:
    // The building of one tile, which whichever build needing it gets to it first does.
    struct Job {
        NavMeshTileSet::Coordinate at;
        std::shared_ptr<NavMeshTileSet::Tile> tile;  // its triangles set, its data to build
        std::promise<void> built;
        std::atomic<bool> begun = false;
        // True for the one caller that is to build the tile.
        bool Begin() { return !begun.exchange(true); }
    };
    struct Claim {
        std::shared_ptr<const NavMeshTileSet::Tile> tile;  // its data may be read once `built` is ready
        std::shared_future<void> built;
        std::shared_ptr<Job> job;
    };

    explicit NavMeshTileCache(const NavMeshBuildSettings& settings) : settings_(settings) {}

    const NavMeshBuildSettings& settings() const { return settings_; }
    // The tile at `at` built from `triangles`: one built, being built or still to build by any claimer.
    Claim ClaimTile(NavMeshTileSet::Coordinate at, std::vector<float> triangles);
    // Tiles held, built or under way.
    size_t size() const;

  private:
    struct Entry {
        std::shared_future<void> built;
        std::shared_ptr<Job> job;
    };

    NavMeshBuildSettings settings_;
    mutable std::mutex mutex_;
    std::map<NavMeshTileSet::Coordinate, std::vector<Entry>> entries_;
};
