#include "ui/RingSpread.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

struct Group {
    size_t first;  // in the unwrapped order
    size_t count;
    float centre;
    float Start(float gap) const { return centre - 0.5f * gap * static_cast<float>(count - 1); }
    float End(float gap) const { return centre + 0.5f * gap * static_cast<float>(count - 1); }
};

// The indices of `angles` in increasing angle, starting after the widest empty stretch, and the angles
// in that order unwrapped so that they only grow.
std::vector<size_t> UnwrappedOrder(const std::vector<float>& angles, std::vector<float>& unwrapped) {
    std::vector<size_t> order(angles.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto turned = [&](size_t i) { return angles[i] - kTurn * std::floor(angles[i] / kTurn); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return turned(a) < turned(b); });
    size_t start = 0;
    float widest = -1.0f;
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t before = (i + order.size() - 1) % order.size();
        const float empty = turned(order[i]) - turned(order[before]) + (i == 0 ? kTurn : 0.0f);
        if (empty > widest) {
            widest = empty;
            start = i;
        }
    }
    std::rotate(order.begin(), order.begin() + static_cast<long>(start), order.end());
    unwrapped.clear();
    for (size_t i : order) {
        float angle = turned(i);
        while (!unwrapped.empty() && angle < unwrapped.back())
            angle += kTurn;
        unwrapped.push_back(angle);
    }
    return order;
}

// Merges neighbouring groups until none overlap.
std::vector<Group> Grouped(const std::vector<float>& unwrapped, float gap) {
    std::vector<Group> groups;
    for (size_t i = 0; i < unwrapped.size(); ++i) {
        groups.push_back({i, 1, unwrapped[i]});
        while (groups.size() > 1 && groups[groups.size() - 2].End(gap) + gap > groups.back().Start(gap)) {
            const Group last = groups.back();
            groups.pop_back();
            Group& merged = groups.back();
            merged.centre = (merged.centre * static_cast<float>(merged.count) +
                             last.centre * static_cast<float>(last.count)) /
                            static_cast<float>(merged.count + last.count);
            merged.count += last.count;
        }
    }
    return groups;
}

}  // namespace

void RingSpread::Spread(std::vector<float>& angles, float gap) {
    if (angles.size() < 2)
        return;
    gap = std::min(gap, kTurn / static_cast<float>(angles.size()));
    std::vector<float> unwrapped;
    const std::vector<size_t> order = UnwrappedOrder(angles, unwrapped);
    for (const Group& group : Grouped(unwrapped, gap)) {
        for (size_t k = 0; k < group.count; ++k) {
            const size_t original = order[group.first + k];
            const float placed = group.Start(gap) + gap * static_cast<float>(k);
            if (group.count > 1)
                angles[original] = placed;
        }
    }
}
