#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Crowd members' centres sorted into the squares of a grid for neighbour searches: each member sits in
// the one square holding its centre, and the members of a square lie next to each other, so a search
// reads a few short runs of positions instead of following links. A crowd within a small area gets a
// bucket per square; a wider one shares buckets by a hash, and as each entry keeps its square, a search
// reads a shared bucket's entries of the square it asks for only.
class NavMeshNeighbourGrid {
  public:
    struct Entry {
        float x, y, z;
        int member;  // the index the grid was filled in
        int cellX, cellZ;
    };

    // Sorts the members at `positions` (x, y, z each) into squares `cellSize` wide.
    void Fill(const std::vector<const float*>& positions, float cellSize);

    // Calls visit(entry) for the members in the squares that the square of half-width `range` around
    // (x, z) reaches (some farther members among them), nearest squares first: the one holding (x, z),
    // then the rings of squares round it. Stops when visit returns false.
    template <class Visit>
    void ForEachNear(float x, float z, float range, Visit&& visit) const {
        const int homeX = CellOf(x), homeZ = CellOf(z);
        const int lowX = CellOf(x - range), highX = CellOf(x + range);
        const int lowZ = CellOf(z - range), highZ = CellOf(z + range);
        if ((highX - lowX + 1) * (highZ - lowZ + 1) > kMaxSearchedSquares) {
            VisitAll(visit);
            return;
        }
        const int rings = std::max({homeX - lowX, highX - homeX, homeZ - lowZ, highZ - homeZ});
        for (int ring = 0; ring <= rings; ++ring) {
            for (int cellZ = std::max(homeZ - ring, lowZ); cellZ <= std::min(homeZ + ring, highZ); ++cellZ) {
                // Inside the ring only its two ends in x; on its top and bottom rows, every square.
                const bool edgeRow = cellZ == homeZ - ring || cellZ == homeZ + ring;
                const int step = edgeRow || ring == 0 ? 1 : 2 * ring;
                for (int cellX = homeX - ring; cellX <= homeX + ring; cellX += step) {
                    if (cellX >= lowX && cellX <= highX && !VisitSquare(cellX, cellZ, visit))
                        return;
                }
            }
        }
    }

  private:
    // A search reaching more squares than this looks at every member once instead.
    static constexpr int kMaxSearchedSquares = 49;

    // Buckets a member's worth of squares of the crowd's bounds may take up, and squares any crowd may:
    // few, as a small crowd clears and sums every bucket each step.
    static constexpr size_t kSquaresPerMember = 8;
    static constexpr size_t kSquaresAlways = 64;

    // Sets the buckets up for squares from (lowX, lowZ) to (highX, highZ); returns how many there are.
    uint32_t ChooseBuckets(int lowX, int highX, int lowZ, int highZ, size_t members);
    int CellOf(float coordinate) const;
    uint32_t BucketOf(int cellX, int cellZ) const;
    template <class Visit>
    void VisitAll(Visit& visit) const {
        for (const Entry& entry : entries_) {
            if (!visit(entry))
                return;
        }
    }
    // False once visit returned false.
    template <class Visit>
    bool VisitSquare(int cellX, int cellZ, Visit& visit) const {
        const uint32_t bucket = BucketOf(cellX, cellZ);
        for (uint32_t i = bucketStarts_[bucket]; i < bucketStarts_[bucket + 1]; ++i) {
            const Entry& entry = entries_[i];
            if (entry.cellX == cellX && entry.cellZ == cellZ && !visit(entry))
                return false;
        }
        return true;
    }

    float inverseCellSize_ = 1.0f;
    bool dense_ = true;  // a bucket per square of the bounds (lowX_, lowZ_, width_ by depth_)
    int lowX_ = 0, lowZ_ = 0, width_ = 0, depth_ = 0;
    uint32_t bucketMask_ = 0;             // of the hashed buckets
    std::vector<uint32_t> bucketStarts_;  // one more than buckets: where each bucket's run begins
    std::vector<Entry> entries_;          // sorted by bucket, in fill order within one
    // Scratch of Fill.
    struct Placed {
        int cellX, cellZ;
        uint32_t bucket;
    };
    std::vector<Placed> placed_;
    std::vector<uint32_t> fillCursors_;
};
