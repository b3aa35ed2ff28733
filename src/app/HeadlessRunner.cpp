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
        stats.RecordStartup(MicrosecondsSince(runStart));
        bool loading = true;
        for (int64_t frame = 0; frame < frames; ++frame) {
            const int loadsBefore = session.scene().loadCount();
            const Clock::time_point frameStart = Clock::now();
            session.BeginFrame(kStep);
            session.EndFrame();
            // Waiting for the navigation worker is idle time of the fixed clock, not the frame's work.
            const double waited = session.navigationWaitMicroseconds();
            const double cost = MicrosecondsSince(frameStart) - waited;
            stats.AddNavigationWait(waited);
            // A frame that builds a scene, and the next one, which runs its first Start steps, are loads.
            const bool built = session.scene().loadCount() != loadsBefore;
            if (loading || built)
                stats.RecordLoad(cost);
            else
                stats.Record(cost);
            loading = built;
        }
    }
    if (options.stats) {
        const double simulated = static_cast<double>(frames) * kStep;
        out << stats.Summary(simulated, MicrosecondsSince(runStart) / 1e6) << '\n';
    }
    return 0;
}
