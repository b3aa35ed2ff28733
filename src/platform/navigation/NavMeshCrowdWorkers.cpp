#include "platform/navigation/NavMeshCrowdWorkers.h"

#include <algorithm>
#include <chrono>

#include "platform/application/BackgroundWork.h"

namespace {

// More threads than this gain a crowd of a thousand agents little and take cores from the rest of the
// game (the mesh builds, the sound).
constexpr int kMaxThreads = 4;
// How long a helper looks for the next pass before it sleeps.
constexpr std::chrono::microseconds kHelperSpin(100);

}  // namespace

NavMeshCrowdWorkers::NavMeshCrowdWorkers(int threads)
    : threadCount_(BackgroundWork::kThreadsAvailable ? std::max(threads, 1) : 1) {}

NavMeshCrowdWorkers::~NavMeshCrowdWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

int NavMeshCrowdWorkers::DefaultThreadCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMaxThreads);
}

void NavMeshCrowdWorkers::ForEach(int count, const Work& work) {
    if (threadCount_ == 1 || count < kSmallestSharedPass) {
        work(0, 0, count);
        return;
    }
    StartHelpers();
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        count_ = count;
        nextItem_ = 0;
        itemsDone_ = 0;
        ++pass_;
    }
    wake_.notify_all();
    RunBatches(0);
    // Helpers that woke too late to find a batch are not waited for; those still inside a batch are.
    while (!PassFinished())
        std::this_thread::yield();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return PassFinished(); });
    work_ = nullptr;
}

bool NavMeshCrowdWorkers::PassFinished() const {
    return itemsDone_ == count_ && helpersInPass_ == 0;
}

void NavMeshCrowdWorkers::StartHelpers() {
    if (!helpers_.empty())
        return;
    for (int thread = 1; thread < threadCount_; ++thread)
        helpers_.emplace_back([this, thread] { HelperLoop(thread); });
}

void NavMeshCrowdWorkers::HelperLoop(int thread) {
    uint64_t seenPass = 0;
    for (;;) {
        AwaitPassAfter(seenPass);
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (work_ && pass_ != seenPass); });
            if (stopping_)
                return;
            seenPass = pass_;
            ++helpersInPass_;
        }
        RunBatches(thread);
        {
            std::lock_guard lock(mutex_);
            --helpersInPass_;
        }
        finished_.notify_one();
    }
}

void NavMeshCrowdWorkers::AwaitPassAfter(uint64_t seenPass) const {
    const auto until = std::chrono::steady_clock::now() + kHelperSpin;
    while (pass_ == seenPass && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

void NavMeshCrowdWorkers::RunBatches(int thread) {
    for (;;) {
        const int begin = nextItem_.fetch_add(kBatch);
        if (begin >= count_)
            return;
        const int end = std::min(begin + kBatch, count_);
        (*work_)(thread, begin, end);
        itemsDone_.fetch_add(end - begin);
    }
}
