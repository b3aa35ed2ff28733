/*
 * Spreads crowded angles in three passes over shared working lists: sort the angles and cut the
 * circle at its widest gap, sweep them into groups, then write grouped angles back through the
 * saved index order. Each pass reads what the one before it left, so their order is fixed.
 */
#include "ui/RingSpread.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

}  // namespace

// Fills `order_` and `unwrapped_` for `angles`.
void RingSpread::Unwrap(const std::vector<float>& angles) {
    order_.resize(angles.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Brings an angle into a single turn, negatives included: -90 degrees becomes 270.
    const auto turned = [&](size_t i) { return angles[i] - kTurn * std::floor(angles[i] / kTurn); };
    std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return turned(a) < turned(b); });
    size_t start = 0;
    float widest = -1.0f;
    for (size_t i = 0; i < order_.size(); ++i) {
        const size_t before = (i + order_.size() - 1) % order_.size();
        // The first point is measured against the last across the wrap, hence the added turn. For
        // 10, 20 and 350 degrees the gaps are 20, 10 and 330, so the order starts at 350 and
        // unwraps to 350, 370, 380.
        const float empty = turned(order_[i]) - turned(order_[before]) + (i == 0 ? kTurn : 0.0f);
        if (empty > widest) {
            widest = empty;
            start = i;
        }
    }
    std::rotate(order_.begin(), order_.begin() + static_cast<long>(start), order_.end());
    unwrapped_.clear();
    for (size_t i : order_) {
        float angle = turned(i);
        while (!unwrapped_.empty() && angle < unwrapped_.back())
            angle += kTurn;
        unwrapped_.push_back(angle);
    }
}

// Fills `groups_`, merging neighbouring groups until none overlap.
void RingSpread::FormGroups(float gap) {
    groups_.clear();
    for (size_t i = 0; i < unwrapped_.size(); ++i) {
        groups_.push_back({i, 1, unwrapped_[i]});
        // A merge shifts the centre and widens the group, so it may now reach the one before; the
        // loop repeats until it does not. With gap 10, points 0 and 4 merge about 2 and span -3 to
        // 7, which then takes in a point at 12.
        while (groups_.size() > 1 && groups_[groups_.size() - 2].End(gap) + gap > groups_.back().Start(gap)) {
            const Group last = groups_.back();
            groups_.pop_back();
            Group& merged = groups_.back();
            merged.centre = (merged.centre * static_cast<float>(merged.count) +
                             last.centre * static_cast<float>(last.count)) /
                            static_cast<float>(merged.count + last.count);
            merged.count += last.count;
        }
    }
}

void RingSpread::Spread(std::vector<float>& angles, float gap) {
    if (angles.size() < 2)
        return;
    // More than an equal share each cannot fit on the circle: eight points get at most 45 degrees.
    gap = std::min(gap, kTurn / static_cast<float>(angles.size()));
    Unwrap(angles);
    FormGroups(gap);
    for (const Group& group : groups_) {
        for (size_t k = 0; k < group.count; ++k) {
            const size_t original = order_[group.first + k];
            const float placed = group.Start(gap) + gap * static_cast<float>(k);
            // A point standing alone keeps its exact input value, so a caller can find the moved
            // ones by comparing.
            if (group.count > 1)
                angles[original] = placed;
        }
    }
}
