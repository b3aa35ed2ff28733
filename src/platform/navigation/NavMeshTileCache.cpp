/*
 * Files each claimed tile by coordinate and exact triangle list, so claimers that bring the same
 * geometry receive the same tile, future and job. Claiming only registers the work; building is
 * left to whoever wins the job's Begin.
 */
#include "platform/navigation/NavMeshTileCache.h"

#include <algorithm>

NavMeshTileCache::Claim NavMeshTileCache::ClaimTile(NavMeshTileSet::Coordinate at,
                                                    std::vector<float> triangles) {
    const std::lock_guard lock(mutex_);
    std::vector<Entry>& here = entries_[at];
    // Triangles are set before a tile is shared and never change, so they are read here while it builds.
    const auto same = std::find_if(here.begin(), here.end(), [&](const Entry& entry) {
        return entry.job->tile->triangles == triangles;
    });
    if (same != here.end())
        return Claim{same->job->tile, same->built, same->job};
    auto job = std::make_shared<Job>();
    job->at = at;
    job->tile = std::make_shared<NavMeshTileSet::Tile>();
    job->tile->triangles = std::move(triangles);
    // A promise gives out its future only once, so the entry keeps the shared future for later
    // claimers to copy.
    here.push_back(Entry{job->built.get_future().share(), job});
    return Claim{job->tile, here.back().built, job};
}

size_t NavMeshTileCache::size() const {
    const std::lock_guard lock(mutex_);
    size_t count = 0;
    for (const auto& [at, here] : entries_)
        count += here.size();
    return count;
}
