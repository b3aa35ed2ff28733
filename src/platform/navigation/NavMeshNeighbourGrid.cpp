#include "platform/navigation/NavMeshNeighbourGrid.h"

#include <bit>

namespace {

// Square coordinates are clamped to this, so that far-off or broken positions stay in range.
constexpr float kCellLimit = 1 << 20;

}  // namespace

void NavMeshNeighbourGrid::Fill(const std::vector<const float*>& positions, float cellSize) {
    inverseCellSize_ = 1.0f / cellSize;
    // About two buckets a member keeps squares apart without making the table much bigger than the crowd.
    const uint32_t buckets =
        std::bit_ceil(std::max<uint32_t>(static_cast<uint32_t>(positions.size()) * 2, 16));
    bucketMask_ = buckets - 1;
    bucketStarts_.assign(buckets + 1, 0);
    bucketOfMember_.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        bucketOfMember_[i] = BucketOf(CellOf(positions[i][0]), CellOf(positions[i][2]));
        ++bucketStarts_[bucketOfMember_[i] + 1];
    }
    for (uint32_t bucket = 0; bucket < buckets; ++bucket)
        bucketStarts_[bucket + 1] += bucketStarts_[bucket];
    entries_.resize(positions.size());
    fillCursors_.assign(bucketStarts_.begin(), bucketStarts_.end() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        const float* position = positions[i];
        entries_[fillCursors_[bucketOfMember_[i]]++] = {position[0], position[1], position[2],
                                                        static_cast<int>(i)};
    }
}

int NavMeshNeighbourGrid::CellOf(float coordinate) const {
    const float cell = std::floor(coordinate * inverseCellSize_);
    // NaN compares false both ways and lands on the lowest square.
    return static_cast<int>(cell > -kCellLimit ? (cell < kCellLimit ? cell : kCellLimit) : -kCellLimit);
}

uint32_t NavMeshNeighbourGrid::BucketOf(int cellX, int cellZ) const {
    const uint32_t hash = static_cast<uint32_t>(cellX) * 73856093u ^ static_cast<uint32_t>(cellZ) * 19349663u;
    return hash & bucketMask_;
}
