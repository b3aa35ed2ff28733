#include "scene/WalkableGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

namespace {

float Top(const glm::vec3& centre, const glm::vec3& size) {
    return centre.y + size.y * 0.5f;
}

float Bottom(const glm::vec3& centre, const glm::vec3& size) {
    return centre.y - size.y * 0.5f;
}

// The footprint of a prop turned about the vertical: the box round the turned box.
glm::vec3 TurnedFootprint(const PropContent& prop) {
    const float radians = glm::radians(prop.rotationY);
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    return {c * prop.size.x + s * prop.size.z, prop.size.y, s * prop.size.x + c * prop.size.z};
}

}  // namespace

WalkableGrid::WalkableGrid(const WorldContent& world) : roomCells_(world.rooms.size() + 1) {
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const RoomContent& room : world.rooms) {
        for (const BoxContent& floor : room.floors) {
            low = glm::min(low, floor.position - floor.size * 0.5f);
            high = glm::max(high, floor.position + floor.size * 0.5f);
        }
    }
    if (!(low.x <= high.x))
        return;
    origin_ = low;
    columns_ = static_cast<int32_t>(std::ceil((high.x - low.x) / kCellSize)) + 1;
    rows_ = static_cast<int32_t>(std::ceil((high.z - low.z) / kCellSize)) + 1;
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    for (size_t index = 0; index < world.rooms.size(); ++index) {
        for (const BoxContent& floor : world.rooms[index].floors)
            LayFloor(floor, static_cast<int32_t>(index + 1));
    }
    FindSteps();
    for (size_t index = 0; index < world.rooms.size(); ++index) {
        const RoomContent& room = world.rooms[index];
        for (const BoxContent& wall : room.walls)
            LayBlocker(wall.position, wall.size);
        for (const PropContent& prop : room.props) {
            if (prop.solid)
                LayBlocker(prop.position, TurnedFootprint(prop));
        }
        for (const BoxContent& fence : room.fences)
            LayFence(fence, static_cast<int32_t>(index + 1));
    }
}

std::optional<WalkableGrid::CellIndex> WalkableGrid::CellAt(const glm::vec3& point) const {
    const float column = std::round((point.x - origin_.x) / kCellSize);
    const float row = std::round((point.z - origin_.z) / kCellSize);
    if (!(column >= 0 && column < float(columns_) && row >= 0 && row < float(rows_)))
        return std::nullopt;
    return static_cast<CellIndex>(row) * columns_ + static_cast<CellIndex>(column);
}

template <class Visit>
void WalkableGrid::ForCellsUnder(const glm::vec3& centre, const glm::vec3& size, float margin,
                                 Visit&& visit) {
    const glm::vec3 half = size * 0.5f + margin;
    const auto first = [&](float from, float origin) {
        return std::max(0, static_cast<int32_t>(std::ceil((from - origin) / kCellSize)));
    };
    const auto last = [&](float to, float origin, int32_t count) {
        return std::min(count - 1, static_cast<int32_t>(std::floor((to - origin) / kCellSize)));
    };
    for (int32_t row = first(centre.z - half.z, origin_.z); row <= last(centre.z + half.z, origin_.z, rows_);
         ++row) {
        for (int32_t column = first(centre.x - half.x, origin_.x);
             column <= last(centre.x + half.x, origin_.x, columns_); ++column) {
            const CellIndex index = row * columns_ + column;
            visit(cells_[static_cast<size_t>(index)], index);
        }
    }
}

// A higher floor covers a lower one; of two at one height the earlier room keeps the cell, so that a
// shared threshold can be walked as soon as either room is open.
void WalkableGrid::LayFloor(const BoxContent& floor, int32_t roomNumber) {
    const float top = Top(floor.position, floor.size);
    ForCellsUnder(floor.position, floor.size, 0.0f, [&](Cell& cell, CellIndex index) {
        if (cell.floorRoom != 0 && cell.top >= top)
            return;
        cell.floorRoom = roomNumber;
        cell.top = top;
        roomCells_[static_cast<size_t>(roomNumber)].push_back(index);
    });
}

// A box blocks the cells it touches unless it is low enough to step onto or high enough to walk under.
void WalkableGrid::LayBlocker(const glm::vec3& centre, const glm::vec3& size) {
    ForCellsUnder(centre, size, kCellSize * 0.5f, [&](Cell& cell, CellIndex) {
        if (Top(centre, size) > cell.top + kMaxClimb && Bottom(centre, size) < cell.top + kHeadroom)
            cell.blocked = true;
    });
}

void WalkableGrid::LayFence(const BoxContent& fence, int32_t roomNumber) {
    ForCellsUnder(fence.position, fence.size, kCellSize * 0.5f, [&](Cell& cell, CellIndex index) {
        cell.fenceRoom = roomNumber;
        roomCells_[static_cast<size_t>(roomNumber)].push_back(index);
    });
}

// Each pair of side neighbours with floors is compared once: a cell with its right and its upper one.
void WalkableGrid::FindSteps() {
    steps_.assign(cells_.size(), 0);
    const Cell* cells = cells_.data();
    uint8_t* steps = steps_.data();
    const auto columns = static_cast<size_t>(columns_);
    for (size_t row = 0; row < static_cast<size_t>(rows_); ++row) {
        const bool upperRow = row + 1 < static_cast<size_t>(rows_);
        for (size_t column = 0, index = row * columns; column < columns; ++column, ++index) {
            if (cells[index].floorRoom == 0)
                continue;
            if (column + 1 < columns && CanStep(cells[index], cells[index + 1])) {
                steps[index] |= kStepRight;
                steps[index + 1] |= kStepLeft;
            }
            if (upperRow && CanStep(cells[index], cells[index + columns])) {
                steps[index] |= kStepUp;
                steps[index + columns] |= kStepDown;
            }
        }
    }
}
