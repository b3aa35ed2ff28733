#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads a crowd update shares its per-agent passes out to, the calling thread among them. A pass
// hands out its items in batches, in whatever order the threads come for them; every item must depend
// only on what the pass does not write, so the results are the same for any number of threads. The
// helper threads start with the first pass large enough to share. Between passes they keep looking for
// the next one for a moment before they sleep: the passes of one update come close together, and waking
// a sleeping thread can take longer than a pass on a busy machine.
class NavMeshCrowdWorkers {
  public:
    // A range of items [begin, end), and the index of the thread running it: 0 for the caller, then
    // 1 to threadCount() - 1.
    using Work = std::function<void(int thread, int begin, int end)>;

    // Items per batch.
    static constexpr int kBatch = 32;
    // A pass of fewer items runs on the calling thread alone: sharing it saves less than waiting for a
    // helper that lost its core in the middle of a batch costs on a busy machine (a whole time slice).
    static constexpr int kSmallestSharedPass = 512;

    // Where the platform has threads, `threads` threads in all (at least one, the caller).
    explicit NavMeshCrowdWorkers(int threads);
    ~NavMeshCrowdWorkers();
    NavMeshCrowdWorkers(const NavMeshCrowdWorkers&) = delete;
    NavMeshCrowdWorkers& operator=(const NavMeshCrowdWorkers&) = delete;

    // Threads available to the crowd on this machine, the caller's included.
    static int DefaultThreadCount();

    int threadCount() const { return threadCount_; }
    // Runs `work` over [0, count) and returns once every item is done.
    void ForEach(int count, const Work& work);

  private:
    void StartHelpers();
    void HelperLoop(int thread);
    // Spins a moment while no pass after `seenPass` is on offer.
    void AwaitPassAfter(uint64_t seenPass) const;
    bool PassFinished() const;
    // Takes batches of the current pass until none is left.
    void RunBatches(int thread);

    int threadCount_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    // The pass on offer (nullptr between passes) and its size, set under mutex_.
    const Work* work_ = nullptr;
    int count_ = 0;
    bool stopping_ = false;
    std::atomic<uint64_t> pass_ = 0;
    std::atomic<int> helpersInPass_ = 0;  // changed under mutex_
    std::atomic<int> nextItem_ = 0;
    std::atomic<int> itemsDone_ = 0;
};
