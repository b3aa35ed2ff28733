#include "platform/navigation/NavMeshNeighbourGrid.h"

#include <algorithm>
#include <bit>

namespace {

// Square coordinates are clamped to this, so that far-off or broken positions stay in range.
constexpr float kCellLimit = 1 << 20;

}  // namespace

void NavMeshNeighbourGrid::Fill(const std::vector<const float*>& positions, float cellSize) {
    inverseCellSize_ = 1.0f / cellSize;
    placed_.resize(positions.size());
    int lowX = 0, highX = -1, lowZ = 0, highZ = -1;
    for (size_t i = 0; i < positions.size(); ++i) {
        Placed& place = placed_[i];
        place.cellX = CellOf(positions[i][0]);
        place.cellZ = CellOf(positions[i][2]);
        lowX = i == 0 ? place.cellX : std::min(lowX, place.cellX);
        highX = i == 0 ? place.cellX : std::max(highX, place.cellX);
        lowZ = i == 0 ? place.cellZ : std::min(lowZ, place.cellZ);
        highZ = i == 0 ? place.cellZ : std::max(highZ, place.cellZ);
    }
    const uint32_t buckets = ChooseBuckets(lowX, highX, lowZ, highZ, positions.size());
    bucketStarts_.assign(buckets + 1, 0);
    for (Placed& place : placed_) {
        place.bucket = BucketOf(place.cellX, place.cellZ);
        ++bucketStarts_[place.bucket + 1];
    }
    for (uint32_t bucket = 0; bucket < buckets; ++bucket)
        bucketStarts_[bucket + 1] += bucketStarts_[bucket];
    entries_.resize(positions.size());
    fillCursors_.assign(bucketStarts_.begin(), bucketStarts_.end() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        const float* position = positions[i];
        const Placed& place = placed_[i];
        entries_[fillCursors_[place.bucket]++] = {position[0],         position[1], position[2],
                                                  static_cast<int>(i), place.cellX, place.cellZ};
    }
}

uint32_t NavMeshNeighbourGrid::ChooseBuckets(int lowX, int highX, int lowZ, int highZ, size_t members) {
    // A crowd within a few squares a member gets a bucket per square of its bounds (and one, empty, for
    // every square outside): no two squares share one. A crowd spread wider shares hashed buckets,
    // about two a member.
    const int64_t width = int64_t(highX) - lowX + 1, depth = int64_t(highZ) - lowZ + 1;
    const auto squareLimit = static_cast<int64_t>(kSquaresPerMember * members + kSquaresAlways);
    dense_ = width * depth <= squareLimit;
    if (dense_) {
        lowX_ = lowX;
        lowZ_ = lowZ;
        width_ = static_cast<int>(width);
        depth_ = static_cast<int>(depth);
        return static_cast<uint32_t>(width * depth) + 1;
    }
    const uint32_t buckets = std::bit_ceil(std::max<uint32_t>(static_cast<uint32_t>(members) * 2, 16));
    bucketMask_ = buckets - 1;
    return buckets;
}

int NavMeshNeighbourGrid::CellOf(float coordinate) const {
    const float cell = std::floor(coordinate * inverseCellSize_);
    // NaN compares false both ways and lands on the lowest square.
    return static_cast<int>(cell > -kCellLimit ? (cell < kCellLimit ? cell : kCellLimit) : -kCellLimit);
}

uint32_t NavMeshNeighbourGrid::BucketOf(int cellX, int cellZ) const {
    if (dense_) {
        const int x = cellX - lowX_, z = cellZ - lowZ_;
        const bool inside = x >= 0 && x < width_ && z >= 0 && z < depth_;
        return inside ? static_cast<uint32_t>(z * width_ + x) : static_cast<uint32_t>(width_ * depth_);
    }
    // Mixed so that the low bits, which pick the bucket, depend on every bit of both coordinates:
    // neighbouring squares then rarely share a bucket.
    uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u + static_cast<uint32_t>(cellZ) * 0x85EBCA77u;
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    return hash & bucketMask_;
}
