#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Crowd members' centres sorted into the squares of a grid for neighbour searches: each member sits in
// the one square holding its centre, and the members of a square lie next to each other, so a search
// reads a few short runs of positions instead of following links. Squares share buckets by a hash, so a
// bucket may hold members of another square too; searches check the distance anyway.
class NavMeshNeighbourGrid {
  public:
    struct Entry {
        float x, y, z;
        int member;  // the index the grid was filled in
    };

    // Sorts the members at `positions` (x, y, z each) into squares `cellSize` wide.
    void Fill(const std::vector<const float*>& positions, float cellSize);

    // Calls visit(entry) for the members in the squares that the square of half-width `range` around
    // (x, z) reaches (some farther members among them), those of the square holding (x, z) first, until
    // visit returns false.
    template <class Visit>
    void ForEachNear(float x, float z, float range, Visit&& visit) const {
        const int homeX = CellOf(x), homeZ = CellOf(z);
        const uint32_t home = BucketOf(homeX, homeZ);
        if (!VisitBucket(home, visit))
            return;
        const int lowX = CellOf(x - range), highX = CellOf(x + range);
        const int lowZ = CellOf(z - range), highZ = CellOf(z + range);
        // A search reaching more squares than this looks at every other bucket once instead.
        constexpr int kMaxBuckets = 16;
        if ((highX - lowX + 1) * (highZ - lowZ + 1) > kMaxBuckets) {
            for (uint32_t bucket = 0; bucket <= bucketMask_; ++bucket) {
                if (bucket != home && !VisitBucket(bucket, visit))
                    return;
            }
            return;
        }
        uint32_t seen[kMaxBuckets] = {home};
        int seenCount = 1;
        for (int cellZ = lowZ; cellZ <= highZ; ++cellZ) {
            for (int cellX = lowX; cellX <= highX; ++cellX) {
                const uint32_t bucket = BucketOf(cellX, cellZ);
                if (std::find(seen, seen + seenCount, bucket) != seen + seenCount)
                    continue;
                seen[seenCount++] = bucket;
                if (!VisitBucket(bucket, visit))
                    return;
            }
        }
    }

  private:
    int CellOf(float coordinate) const;
    uint32_t BucketOf(int cellX, int cellZ) const;
    // False once visit returned false.
    template <class Visit>
    bool VisitBucket(uint32_t bucket, Visit& visit) const {
        for (uint32_t i = bucketStarts_[bucket]; i < bucketStarts_[bucket + 1]; ++i) {
            if (!visit(entries_[i]))
                return false;
        }
        return true;
    }

    float inverseCellSize_ = 1.0f;
    uint32_t bucketMask_ = 0;
    std::vector<uint32_t> bucketStarts_;  // one more than buckets: where each bucket's run begins
    std::vector<Entry> entries_;          // sorted by bucket, in fill order within one
    // Scratch of Fill.
    std::vector<uint32_t> bucketOfMember_;
    std::vector<uint32_t> fillCursors_;
};
