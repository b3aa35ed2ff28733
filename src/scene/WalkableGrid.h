#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "scene/WorldContent.h"

// A world's floors seen from above as square cells, for proving what can be walked to. Each cell knows
// the room whose floor it is (the highest floor over it), that floor's top, whether a wall or solid
// prop stands on it and which room's fence closes it. Passages narrower than about a cell count as
// closed. Building it costs time in proportion to the floors' area and the number of boxes.
class WalkableGrid {
  public:
    static constexpr float kCellSize = 0.5f;
    static constexpr float kMaxClimb = 0.4f;  // a step the character walks up
    static constexpr float kHeadroom = 2.0f;  // a box higher than this above a floor is walked under
    using CellIndex = int32_t;

    struct Cell {
        int32_t floorRoom = 0;  // room number; 0: no floor
        int32_t fenceRoom = 0;  // the room whose fence stands here, blocking while it is closed; 0: none
        float top = 0.0f;
        bool blocked = false;  // a wall or a solid prop
    };

    explicit WalkableGrid(const WorldContent& world);

    // The cell under `point`, or nothing off the grid.
    std::optional<CellIndex> CellAt(const glm::vec3& point) const;
    size_t cellCount() const { return floors_.size(); }
    Cell cell(CellIndex index) const {
        return {floorRoom(index), fenceRoom(index), top(index), blocked(index)};
    }
    int32_t floorRoom(CellIndex index) const { return floors_[static_cast<size_t>(index)].room; }
    float top(CellIndex index) const { return floors_[static_cast<size_t>(index)].top; }
    bool blocked(CellIndex index) const { return (marks_[static_cast<size_t>(index)] & kBlocked) != 0; }
    int32_t fenceRoom(CellIndex index) const {
        return (marks_[static_cast<size_t>(index)] & kFenced) ? fenceRooms_.at(index) : 0;
    }
    // The cells of a room's floors and fences: those that may change when it opens.
    const std::vector<CellIndex>& CellsOfRoom(int32_t roomNumber) const {
        return roomCells_[static_cast<size_t>(roomNumber)];
    }

    // The steps between side neighbours, read straight from the grid's marks: a walk over hundreds of
    // thousands of cells that writes flags of its own would otherwise reload the grid's members after
    // every write.
    class Steps {
      public:
        Steps(const uint8_t* marks, int32_t columns) : marks_(marks), columns_(columns) {}
        // Calls `visit(next)` for each of the four side neighbours with a floor that a character can step
        // to from `index`, which has a floor too (no ledge higher than a step): left, right, below, above.
        template <class Visit>
        void ForEach(CellIndex index, Visit&& visit) const {
            const uint8_t steps = marks_[static_cast<size_t>(index)];
            if (steps & kStepLeft)
                visit(index - 1);
            if (steps & kStepRight)
                visit(index + 1);
            if (steps & kStepDown)
                visit(index - columns_);
            if (steps & kStepUp)
                visit(index + columns_);
        }

      private:
        const uint8_t* marks_;
        int32_t columns_;
    };
    Steps steps() const { return {marks_.data(), columns_}; }

  private:
    // What a cell keeps of its floor; its walls and fence are marked apart, so that the hundreds of
    // thousands of cells of a world take 9 bytes each.
    struct Floor {
        int32_t room = 0;  // 0: no floor
        float top = 0.0f;
    };

    // Calls `visit(index)` for the cells whose middles lie over the box's footprint widened by `margin`.
    template <class Visit>
    void ForCellsUnder(const glm::vec3& centre, const glm::vec3& size, float margin, Visit&& visit);
    void LayFloor(const BoxContent& floor, int32_t roomNumber);
    void LayBlocker(const glm::vec3& centre, const glm::vec3& size);
    void LayFence(const BoxContent& fence, int32_t roomNumber);
    // Marks the steps between side neighbours once the floors are laid.
    void FindSteps();
    // Between a cell with a floor and a side neighbour.
    static bool CanStep(const Floor& from, const Floor& to) {
        return to.room != 0 && std::abs(from.top - to.top) <= kMaxClimb;
    }

    // The bits of a cell's mark: the side neighbours it can step to, a wall or solid prop on it, a fence.
    static constexpr uint8_t kStepLeft = 1;
    static constexpr uint8_t kStepRight = 2;
    static constexpr uint8_t kStepDown = 4;
    static constexpr uint8_t kStepUp = 8;
    static constexpr uint8_t kBlocked = 16;
    static constexpr uint8_t kFenced = 32;

    glm::vec3 origin_{0.0f};
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<Floor> floors_;
    std::vector<uint8_t> marks_;
    std::unordered_map<CellIndex, int32_t> fenceRooms_;  // of the fenced cells, the last fence's room
    std::vector<std::vector<CellIndex>> roomCells_;
};
