/*
 * Collects frame costs in two lists, ordinary frames and loads, and condenses them into one line.
 * Percentiles and the frame maximum leave loads out, while the frame count includes them.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
double Largest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}
}  // namespace

double FrameStats::Percentile(double fraction) const {
    if (frameMicroseconds_.empty())
        return 0.0;
    // Works on a copy, as nth_element reorders its input and this method is const.
    std::vector<double> sorted = frameMicroseconds_;
    const size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Nearest rank, counted from 1: with 5 frames, 0.5 gives ceil(2.5) = 3, so index 2, the
    // median. The clamp keeps a fraction of 0 at the smallest value.
    const size_t index = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

std::string FrameStats::Summary(double simulatedSeconds, double wallSeconds) const {
    char line[320];
    std::snprintf(line, sizeof line,
                  "stats: frames=%zu sim_s=%.3f wall_s=%.3f frame_p50_us=%.1f frame_p99_us=%.1f "
                  "frame_max_us=%.1f load_frames=%zu load_max_us=%.1f startup_us=%.1f nav_wait_s=%.3f "
                  "peak_rss_mb=%.1f",
                  frameCount(), simulatedSeconds, wallSeconds, Percentile(0.5), Percentile(0.99),
                  Largest(frameMicroseconds_), loadMicroseconds_.size(), Largest(loadMicroseconds_),
                  startupMicroseconds_, navigationWaitMicroseconds_ / 1e6, PeakResidentMegabytes());
    return line;
}

double FrameStats::PeakResidentMegabytes() {
    // Zeroed first, so a failed call reports 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}
