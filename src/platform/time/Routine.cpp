/*
 * Links nested coroutines and their waits to one shared RoutineRun. Awaiting a routine passes the
 * run down and jumps into the child; the child's end jumps back to its parent. Awaiting a wait
 * stores it in the run and returns control to whoever resumed the run.
 */
#include "platform/time/Routine.h"

#include "platform/time/RoutineRun.h"
#include "platform/time/Time.h"

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.run->current = promise.continuation;
        return promise.continuation;
    }
    // With no awaiting routine this is the outermost frame; the no-op handle returns control to
    // the scheduler, which then frees the frame.
    promise.run->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        // Emptying the source leaves a single owner, so the frame is destroyed only once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    RoutineRun* run = awaiting.promise().run;
    handle_.promise().run = run;
    handle_.promise().continuation = awaiting;
    run->current = handle_;
    return handle_;
}

bool RoutineHandle::isRunning() const {
    auto run = run_.lock();
    return run && !run->finished && !run->stopped;
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle awaiting) noexcept {
    RoutineRun* run = awaiting.promise().run;
    // Stamped when the routine suspends, replacing the 0 the wait was built with.
    wait.setOnFrame = Time::frameCount();
    run->wait = std::move(wait);
    run->current = awaiting;
}

// The deadline is fixed at the call: at time 2.0, a 0.5 s wait ends at 2.5.
RoutineWaitAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::ScaledSeconds, Time::timeAsDouble() + seconds, 0, {}}};
}

RoutineWaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + seconds, 0, {}}};
}

RoutineWaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, 0, {}}};
}

RoutineWaitAwaiter WaitForEndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0.0, 0, {}}};
}

RoutineWaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0.0, 0, std::move(condition)}};
}

RoutineWaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}
