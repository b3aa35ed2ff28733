/*
 * Keeps the started routines in start order and drives each from wait to wait. Start runs a
 * routine at once up to its first wait; ResumeFrame and ResumeEndOfFrame later continue those that
 * are due. Stopping or finishing only marks a run and releases its frames, while the entry stays
 * in the list until RemoveEnded runs after a pass, so indices hold during the loops.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/objects/Component.h"
#include "platform/time/Time.h"

namespace {
// Absorbs the rounding of a clock summed from fixed steps, so that 30 steps of 1/60 s end a 0.5 s wait.
constexpr double kClockTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto run = std::make_shared<RoutineRun>();
    run->owner = &owner;
    run->root = routine.release();
    if (!run->root)
        return {};
    run->root.promise().run = run.get();
    run->current = run->root;
    // Counted and listed before the first resume, because the routine may end or be stopped inside
    // it, and Retire lowers this count.
    ++owner.runningRoutines_;
    runs_.push_back(run);
    Resume(run);
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto run = handle.run_.lock())
        Stop(*run);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.runningRoutines_ == 0)
        return;
    for (const auto& run : runs_) {
        if (run->owner == &owner)
            Stop(*run);
    }
}

void RoutineScheduler::Stop(RoutineRun& run) {
    if (run.finished || run.stopped)
        return;
    run.stopped = true;
    Retire(run);
}

// Called once per run, while its owner still exists, since it writes to the owner's count.
void RoutineScheduler::Retire(RoutineRun& run) {
    --run.owner->runningRoutines_;
    anyEnded_ = true;
    // A routine that stops itself keeps its frame until it suspends; Resume frees it then.
    if (!run.resuming && run.root) {
        run.root.destroy();
        run.root = {};
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRun>& run) {
    // Cleared before resuming, because the routine records its next wait during resume().
    run->wait = {};
    run->resuming = true;
    run->current.resume();
    run->resuming = false;
    // A run stopped while it was running was already retired by Stop; retiring it again would
    // lower the owner's count twice. Only its frame is left to free below.
    if (run->finished && !run->stopped)
        Retire(*run);
    if ((run->finished || run->stopped) && run->root) {
        run->root.destroy();
        run->root = {};
    }
}

bool RoutineScheduler::IsWaitOver(const RoutineWait& wait) {
    if (Time::frameCount() <= wait.setOnFrame)
        return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::timeAsDouble() + kClockTolerance >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::unscaledTimeAsDouble() + kClockTolerance >= wait.until;
        case RoutineWait::Kind::Condition:
            return wait.condition();
        // Left to ResumeEndOfFrame, so the ordinary pass never ends this wait.
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during the pass land beyond this count; they have already run to their
    // first wait.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.finished || run.stopped || !IsWaitOver(run.wait))
            continue;
        // The copy keeps the run alive and the reference valid if the routine starts another one
        // and the vector reallocates.
        Resume(std::shared_ptr<RoutineRun>(runs_[i]));
    }
    RemoveEnded();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.finished || run.stopped || run.wait.kind != RoutineWait::Kind::EndOfFrame)
            continue;
        Resume(std::shared_ptr<RoutineRun>(runs_[i]));
    }
    RemoveEnded();
}

void RoutineScheduler::RemoveEnded() {
    if (!anyEnded_)
        return;
    anyEnded_ = false;
    std::erase_if(runs_, [](const auto& run) { return run->finished || run->stopped; });
}

size_t RoutineScheduler::runningCount() const {
    return std::count_if(runs_.begin(), runs_.end(),
                         [](const auto& run) { return !run->finished && !run->stopped; });
}
