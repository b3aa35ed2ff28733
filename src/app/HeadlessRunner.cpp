/*
 * Plays a session in a fixed-step loop and prints its figures afterwards. The session is built
 * while the content's proofs may still be running, and no frame runs until they have succeeded.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <string>

#include "app/ContentForRun.h"
#include "app/FrameStatsRecorder.h"
#include "app/GameSession.h"

namespace {
int64_t FramesToRun(const LaunchOptions& options) {
    if (options.frames)
        return *options.frames;
    // Rounds to the nearest frame, so that a quotient just under a whole number does not lose one:
    // 2.5 s gives 150 frames.
    return static_cast<int64_t>(std::llround(options.seconds.value_or(0.0) / HeadlessRunner::kStep));
}
bool Wrapped(const GameSession& session) {
    return session.autoplayReport() && session.autoplayReport()->wrapped();
}
}  // namespace

int HeadlessRunner::Run(const LaunchOptions& options, std::ostream& out) {
    const int64_t frames = FramesToRun(options);
    FrameStatsRecorder recorder(options.launchedAt);
    std::string autoplaySummary;  // the session's figures outlive it
    {
        GameSession session(options);
        if (options.contentProved && !options.contentProved()) {
            session.Abandon();
            return ContentForRun::kContentError;
        }
        // Comes after the wait for the proofs, which therefore counts as start-up.
        recorder.SessionReady();
        for (int64_t frame = 0; frame < frames && !(options.untilWrap && Wrapped(session)); ++frame) {
            // The recorder's calls enclose the session's: it reads the load count before the
            // frame, and the navigation wait after it.
            recorder.BeginFrame(session, kStep);
            session.BeginFrame(kStep);
            session.EndFrame();
            recorder.EndFrame(session);
        }
        if (options.stats && session.autoplayReport())
            autoplaySummary = session.autoplayReport()->Summary();
    }
    if (options.stats)
        out << recorder.Summary() << '\n';
    if (!autoplaySummary.empty())
        out << autoplaySummary << '\n';
    return 0;
}
