#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>

#include "app/FrameStats.h"
#include "app/GameSession.h"

namespace {
using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

int64_t FramesToRun(const LaunchOptions& options) {
    if (options.frames)
        return *options.frames;
    return static_cast<int64_t>(std::llround(options.seconds.value_or(0.0) / HeadlessRunner::kStep));
}
}  // namespace

int HeadlessRunner::Run(const LaunchOptions& options, std::ostream& out) {
    const int64_t frames = FramesToRun(options);
    FrameStats stats;
    const Clock::time_point runStart = Clock::now();
    {
        GameSession session(options);
        for (int64_t frame = 0; frame < frames; ++frame) {
            const Clock::time_point frameStart = Clock::now();
            session.BeginFrame(kStep);
            session.EndFrame();
            stats.Record(MicrosecondsSince(frameStart));
        }
    }
    if (options.stats) {
        const double simulated = static_cast<double>(frames) * kStep;
        out << stats.Summary(simulated, MicrosecondsSince(runStart) / 1e6) << '\n';
    }
    return 0;
}
