// Frame-time percentiles for the benchmarks that time whole frames one by one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace FramePercentiles {

// The value below which `fraction` of `values` lie (0.5 the median, 0.99 the 99th percentile).
inline double Of(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(static_cast<double>(values.size()) * fraction);
    return values[std::min(at, values.size() - 1)];
}

}  // namespace FramePercentiles
