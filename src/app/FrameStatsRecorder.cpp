/*
 * Times each frame and sorts it into loads or ordinary frames by watching the session's load
 * count. BeginFrame must come before the session's own frame and EndFrame after it.
 */
#include "app/FrameStatsRecorder.h"

#include "app/GameSession.h"

namespace {
double MicrosecondsBetween(std::chrono::steady_clock::time_point start,
                           std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}
}  // namespace

FrameStatsRecorder::FrameStatsRecorder(Clock::time_point launchedAt) : runStart_(launchedAt) {}

void FrameStatsRecorder::SessionReady() {
    stats_.RecordStartup(MicrosecondsBetween(runStart_, Clock::now()));
}

void FrameStatsRecorder::BeginFrame(const GameSession& session, double frameSeconds) {
    loadsBefore_ = session.loadCount();
    simulatedSeconds_ += frameSeconds;
    frameStart_ = Clock::now();
}

// Waiting for the navigation worker is idle time of the fixed clock, not the frame's work.
void FrameStatsRecorder::EndFrame(const GameSession& session) {
    const double waited = session.navigationWaitMicroseconds();
    const double cost = MicrosecondsBetween(frameStart_, Clock::now()) - waited;
    stats_.AddNavigationWait(waited);
    // A build in frame 10 makes frames 10 and 11 loads, and 12 ordinary again. `loading_` starts
    // true, so the first frame is a load even though the scene was built before it.
    const bool built = session.loadCount() != loadsBefore_;
    if (loading_ || built)
        stats_.RecordLoad(cost);
    else
        stats_.Record(cost);
    loading_ = built;
}

std::string FrameStatsRecorder::Summary() const {
    return stats_.Summary(simulatedSeconds_, MicrosecondsBetween(runStart_, Clock::now()) / 1e6);
}
