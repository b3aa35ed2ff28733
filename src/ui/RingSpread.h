#pragma once

#include <vector>

// Spreads points on a circle so that neighbours stand at least `gap` radians apart: points closer than
// that form a group, laid out `gap` apart about where its points were on average; groups that then
// touch merge. The widest empty stretch of the circle stays empty, so a group never wraps round it.
class RingSpread {
  public:
    // `angles` in radians, any range; spread in place, in the same order.
    static void Spread(std::vector<float>& angles, float gap);
};
