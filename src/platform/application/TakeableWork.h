#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "platform/application/BackgroundWork.h"

// Work handed to a thread of its own that whoever needs the result first may take over: a caller that
// would otherwise sit idle until a worker at lowered priority gets round to it (a headless run's main
// thread waiting for a navigation build) runs it at once on its own thread. The work runs exactly once,
// on the worker or on the taker. Where there are no threads it runs at once, on the caller's.
template <class Result>
class TakeableWork {
  public:
    // Starts `work` on a new thread, which first runs `onWorker` (such as lowering its priority) and then
    // the work, unless it was taken meanwhile.
    template <class Work, class OnWorker>
    static TakeableWork Start(Work work, [[maybe_unused]] OnWorker onWorker) {
        TakeableWork started(std::packaged_task<Result()>(std::move(work)));
        if constexpr (BackgroundWork::kThreadsAvailable) {
            // The thread keeps the work alive however long it takes to get a core; it is left to end on
            // its own, having nothing to do once the work was taken.
            std::thread([state = started.state_, onWorker = std::move(onWorker)]() mutable {
                onWorker();
                if (state->Claim())
                    state->task();
            }).detach();
        } else {
            started.RunHereUnlessBegun();
        }
        return started;
    }

    bool isReady() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Runs the work on this thread unless it has begun elsewhere, then waits for it to end.
    void RunHereOrWait() const {
        RunHereUnlessBegun();
        result_.wait();
    }
    // The result, once; waits for it.
    Result Get() { return result_.get(); }

  private:
    struct State {
        explicit State(std::packaged_task<Result()> work) : task(std::move(work)) {}
        bool Claim() { return !begun.exchange(true); }
        std::atomic<bool> begun = false;
        std::packaged_task<Result()> task;
    };

    explicit TakeableWork(std::packaged_task<Result()> work)
        : state_(std::make_shared<State>(std::move(work))), result_(state_->task.get_future()) {}

    void RunHereUnlessBegun() const {
        if (state_->Claim())
            state_->task();
    }

    std::shared_ptr<State> state_;
    std::future<Result> result_;
};
