#pragma once

#include <vector>

// Spreads points on a circle so that neighbours stand at least `gap` radians apart: points closer than
// that form a group, laid out `gap` apart about where its points were on average; groups that then
// touch merge. The widest empty stretch of the circle stays empty, so a group never wraps round it.
// One spreader is kept and used every frame: its working lists keep their storage between spreads.
class RingSpread {
  public:
    // `angles` in radians, any range; spread in place, in the same order.
    void Spread(std::vector<float>& angles, float gap);

  private:
    struct Group {
        size_t first;  // in the unwrapped order
        size_t count;
        float centre;
        float Start(float gap) const { return centre - 0.5f * gap * static_cast<float>(count - 1); }
        float End(float gap) const { return centre + 0.5f * gap * static_cast<float>(count - 1); }
    };

    void Unwrap(const std::vector<float>& angles);
    void FormGroups(float gap);

    // The indices of the angles in increasing angle, starting after the widest empty stretch, the angles
    // in that order unwrapped so that they only grow, and the groups they form.
    std::vector<size_t> order_;
    std::vector<float> unwrapped_;
    std::vector<Group> groups_;
};
