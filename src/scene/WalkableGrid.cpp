/*
 * Flattens a world's floors, walls, solid props and fences into one grid of cells seen from above.
 * A cell records its highest floor and that floor's room, with mark bits for blocked, fenced and
 * the sides one can step to. The constructor does all the laying, and its order matters: steps and
 * blockers are judged against floor tops, so the floors of all the rooms go down first.
 * ForCellsUnder turns each box into cell indices for the Lay methods.
 */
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
    // The absolute values keep the extents positive at any angle. A 2 by 1 prop turned 90 degrees
    // becomes 1 by 2; at 45 degrees both sides become about 2.12, so the corners of the box reach
    // beyond the prop itself.
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    return {c * prop.size.x + s * prop.size.z, prop.size.y, s * prop.size.x + c * prop.size.z};
}

// At most the cells under the room's floors and fences: a list grown a cell at a time would copy itself,
// and its fresh memory costs more to touch than its reading does.
void ReserveCellsOfRoom(const RoomContent& room, std::vector<WalkableGrid::CellIndex>& cells) {
    const auto cellsUnder = [](const glm::vec3& size, float margin) {
        const auto along = [&](float length) {
            // A length of 2.5 cells is cut to 2 and gives 4, while at most 3 grid points fit along
            // it; the spare one absorbs rounding.
            return static_cast<size_t>((length + 2.0f * margin) / WalkableGrid::kCellSize) + 2;
        };
        return along(size.x) * along(size.z);
    };
    size_t count = 0;
    for (const BoxContent& floor : room.floors)
        count += cellsUnder(floor.size, 0.0f);
    for (const BoxContent& fence : room.fences)
        count += cellsUnder(fence.size, WalkableGrid::kCellSize * 0.5f);
    cells.reserve(count);
}

}  // namespace

// Rooms are numbered from 1, because room 0 in a cell means no floor; hence the extra slot in
// roomCells_.
WalkableGrid::WalkableGrid(const WorldContent& world) : roomCells_(world.rooms.size() + 1) {
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const RoomContent& room : world.rooms) {
        for (const BoxContent& floor : room.floors) {
            low = glm::min(low, floor.position - floor.size * 0.5f);
            high = glm::max(high, floor.position + floor.size * 0.5f);
        }
    }
    // Without a single floor, low is still plus infinity and high minus infinity, so the grid is
    // left unsized and nothing is laid.
    if (!(low.x <= high.x))
        return;
    origin_ = low;
    // Cells are points spaced kCellSize apart from the low corner, and the far edge needs one too:
    // a span of 2.5 cells rounds up to 3 and gives 4 columns, 0 to 3.
    columns_ = static_cast<int32_t>(std::ceil((high.x - low.x) / kCellSize)) + 1;
    rows_ = static_cast<int32_t>(std::ceil((high.z - low.z) / kCellSize)) + 1;
    floors_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    marks_.resize(floors_.size());
    for (size_t index = 0; index < world.rooms.size(); ++index)
        ReserveCellsOfRoom(world.rooms[index], roomCells_[index + 1]);
    for (size_t index = 0; index < world.rooms.size(); ++index) {
        for (const BoxContent& floor : world.rooms[index].floors)
            LayFloor(floor, static_cast<int32_t>(index + 1));
    }
    // Needs the final floor of every cell, as neighbours may belong to different rooms. The
    // blockers and fences laid afterwards only add bits, so a blocked cell keeps its step marks.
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
    // Rounding picks the nearest grid point. The range is tested while the values are still
    // floats, so a far-off or NaN point gives no cell instead of an invalid integer conversion.
    // With 4 columns, 3.4 falls in column 3 and 3.5 is outside.
    const float column = std::round((point.x - origin_.x) / kCellSize);
    const float row = std::round((point.z - origin_.z) / kCellSize);
    if (!(column >= 0 && column < float(columns_) && row >= 0 && row < float(rows_)))
        return std::nullopt;
    return static_cast<CellIndex>(row) * columns_ + static_cast<CellIndex>(column);
}

template <class Visit>
void WalkableGrid::ForCellsUnder(const glm::vec3& centre, const glm::vec3& size, float margin,
                                 Visit&& visit) {
    // Height plays no part here. With no margin only grid points inside the box count; half a cell
    // of margin also catches a thin wall between two points, since 0.4 to 0.6 cells holds no point
    // but -0.1 to 1.1 holds 0 and 1.
    const glm::vec3 half = size * 0.5f + margin;
    const auto first = [&](float from, float origin) {
        return std::max(0, static_cast<int32_t>(std::ceil((from - origin) / kCellSize)));
    };
    // Both ends are clamped to the grid, so a box wholly outside it has its first cell past its
    // last and visits nothing. A box from 1.2 to 3.7 cells covers 2 and 3.
    const auto last = [&](float to, float origin, int32_t count) {
        return std::min(count - 1, static_cast<int32_t>(std::floor((to - origin) / kCellSize)));
    };
    const int32_t lastRow = last(centre.z + half.z, origin_.z, rows_);
    const int32_t firstColumn = first(centre.x - half.x, origin_.x);
    const int32_t lastColumn = last(centre.x + half.x, origin_.x, columns_);
    for (int32_t row = first(centre.z - half.z, origin_.z); row <= lastRow; ++row) {
        const CellIndex rowStart = row * columns_;
        for (int32_t column = firstColumn; column <= lastColumn; ++column)
            visit(rowStart + column);
    }
}

// A higher floor covers a lower one; of two at one height the earlier room keeps the cell, so that a
// shared threshold can be walked as soon as either room is open.
void WalkableGrid::LayFloor(const BoxContent& floor, int32_t roomNumber) {
    const float top = Top(floor.position, floor.size);
    ForCellsUnder(floor.position, floor.size, 0.0f, [&](CellIndex index) {
        Floor& cell = floors_[static_cast<size_t>(index)];
        if (cell.room != 0 && cell.top >= top)
            return;
        cell.room = roomNumber;
        cell.top = top;
        // When a higher floor takes over a cell, its earlier entry stays, so a room's list can
        // hold a cell that now belongs to another room, or the same cell twice.
        roomCells_[static_cast<size_t>(roomNumber)].push_back(index);
    });
}

// A box blocks the cells it touches unless it is low enough to step onto or high enough to walk under.
void WalkableGrid::LayBlocker(const glm::vec3& centre, const glm::vec3& size) {
    ForCellsUnder(centre, size, kCellSize * 0.5f, [&](CellIndex index) {
        const float floorTop = floors_[static_cast<size_t>(index)].top;
        // Both limits are strict: a box rising exactly kMaxClimb above the floor, or starting
        // exactly kHeadroom above it, does not block.
        if (Top(centre, size) > floorTop + kMaxClimb && Bottom(centre, size) < floorTop + kHeadroom)
            marks_[static_cast<size_t>(index)] |= kBlocked;
    });
}

void WalkableGrid::LayFence(const BoxContent& fence, int32_t roomNumber) {
    ForCellsUnder(fence.position, fence.size, kCellSize * 0.5f, [&](CellIndex index) {
        marks_[static_cast<size_t>(index)] |= kFenced;
        // Unlike a blocker, a fence marks its cells whatever its height. Where fences of two rooms
        // overlap, the room laid later is the one kept.
        fenceRooms_[index] = roomNumber;
        roomCells_[static_cast<size_t>(roomNumber)].push_back(index);
    });
}

// Each pair of side neighbours with floors is compared once: a cell with its right and its upper one.
void WalkableGrid::FindSteps() {
    const Floor* cells = floors_.data();
    uint8_t* steps = marks_.data();
    const auto columns = static_cast<size_t>(columns_);
    for (size_t row = 0; row < static_cast<size_t>(rows_); ++row) {
        const bool upperRow = row + 1 < static_cast<size_t>(rows_);
        for (size_t column = 0, index = row * columns; column < columns; ++column, ++index) {
            if (cells[index].room == 0)
                continue;
            // The column test stops a step from wrapping round: with 4 columns, the index after 3
            // is the first cell of the next row. Both cells are marked together, so a step is open
            // in both directions or in neither.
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
