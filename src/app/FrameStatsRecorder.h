#pragma once

#include <chrono>
#include <string>

#include "app/FrameStats.h"

class GameSession;

// Feeds FrameStats from a running session, the same way for the headless runner and the window: the
// start-up from the launch (the start of main(), before the content is read) to SessionReady, then each frame
// from BeginFrame to EndFrame (a frame that builds a scene, and the one after it, count as loads), less the
// fixed clock's idle wait for the navigation worker.
class FrameStatsRecorder {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FrameStatsRecorder(Clock::time_point launchedAt);

    void SessionReady();
    void BeginFrame(const GameSession& session, double frameSeconds);
    void EndFrame(const GameSession& session);
    // The --stats line: the seconds the frames covered and the wall-clock time since the launch.
    std::string Summary() const;
    const FrameStats& stats() const { return stats_; }

  private:
    FrameStats stats_;
    Clock::time_point runStart_;
    Clock::time_point frameStart_;
    int loadsBefore_ = 0;
    bool loading_ = true;
    double simulatedSeconds_ = 0.0;
};
