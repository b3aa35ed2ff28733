#include "platform/navigation/NavMeshCrowdStepThread.h"

#include <chrono>
#include <utility>

#include "platform/application/BackgroundWork.h"

namespace {

// How long the thread looks for the next job before it sleeps: longer than the rest of a headless
// frame, a small share of a window's.
constexpr std::chrono::microseconds kIdleSpin(200);
// Hardware threads from which the step gets a thread of its own.
constexpr unsigned kCoresWorthAThread = 4;
// How long Wait looks for the job's end before it sleeps.
constexpr std::chrono::microseconds kWaitSpin(50);

// Yields while spinning: a spin that keeps its core starves the other threads on a busy machine.
template <class Done>
void SpinUntil(const Done& done, std::chrono::microseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

}  // namespace

NavMeshCrowdStepThread::NavMeshCrowdStepThread(bool threaded)
    : threaded_(threaded && BackgroundWork::kThreadsAvailable) {}

bool NavMeshCrowdStepThread::WorthAThread() {
    return std::thread::hardware_concurrency() >= kCoresWorthAThread;
}

NavMeshCrowdStepThread::~NavMeshCrowdStepThread() {
    if (!thread_.joinable())
        return;
    Wait();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void NavMeshCrowdStepThread::Start(std::function<void()> job) {
    Wait();
    if (!threaded_) {
        job();
        return;
    }
    if (!thread_.joinable())
        thread_ = std::thread([this] { Loop(); });
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
        ++jobsStarted_;
    }
    wake_.notify_one();
}

void NavMeshCrowdStepThread::Wait() {
    if (!busy_)
        return;
    // The thread may have been woken for the job and be about to take it up: it gets one chance.
    std::this_thread::yield();
    if (std::function<void()> job = TakeJob()) {
        job();
        EndJob();
        return;
    }
    SpinUntil([this] { return !busy_; }, kWaitSpin);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
}

void NavMeshCrowdStepThread::Loop() {
    uint64_t seenJob = 0;
    for (;;) {
        SpinUntil([&] { return jobsStarted_ != seenJob; }, kIdleSpin);
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || jobsStarted_ != seenJob; });
            if (stopping_)
                return;
            seenJob = jobsStarted_;
        }
        if (std::function<void()> job = TakeJob()) {
            job();
            EndJob();
        }
    }
}

std::function<void()> NavMeshCrowdStepThread::TakeJob() {
    std::lock_guard lock(mutex_);
    return std::exchange(job_, nullptr);
}

void NavMeshCrowdStepThread::EndJob() {
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    done_.notify_one();
}
