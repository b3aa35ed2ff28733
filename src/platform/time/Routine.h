#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/time/CoroutineLibrary.h"

struct RoutineRun;

// A routine is a member function that returns Routine and is written top to bottom with co_await on
// the waits below (or on another Routine, which runs to its end in place). It runs on the main thread,
// resumed by the scene once per frame when its wait is over.
class Routine {
  public:
    struct promise_type {
        RoutineRun* run = nullptr;             // the run this frame belongs to, set when started
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a started routine so that it can be stopped; empty when the routine never started.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineRun> run_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;      // Time value at which a seconds wait is over
    int64_t setOnFrame = 0;  // waits never end in the frame they were set in
    std::function<bool()> condition;
};

// Base of the awaitables: records the wait on the run of the awaiting routine.
struct RoutineWaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time.
RoutineWaitAwaiter WaitForSeconds(double seconds);
// Waits the given seconds of real (unscaled) time.
RoutineWaitAwaiter WaitForSecondsRealtime(double seconds);
// Waits until the next frame's routine pass.
RoutineWaitAwaiter NextFrame();
// Waits until the end of the current frame, after drawing.
RoutineWaitAwaiter WaitForEndOfFrame();
// Waits until `condition` is true, checked once per frame.
RoutineWaitAwaiter WaitUntil(std::function<bool()> condition);
// Waits while `condition` is true, checked once per frame.
RoutineWaitAwaiter WaitWhile(std::function<bool()> condition);
