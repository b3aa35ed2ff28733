// Frame-time percentiles for the benchmarks that time whole frames one by one, and the thread clock they
// read beside the wall clock.
#pragma once

#include <time.h>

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

// Microseconds of processor time this thread has used: unlike the wall clock, it leaves out the time the
// system gave other threads (though not the time a virtual machine's host took from it).
inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

}  // namespace FramePercentiles
