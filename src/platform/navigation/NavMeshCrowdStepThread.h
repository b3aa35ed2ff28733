#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// The thread a crowd's step runs on beside the rest of the frame: Start hands it one job and returns,
// Wait returns once that job is done. Inline (asked for, or where the platform has no threads: the
// browser build) Start runs the job at once on the caller's thread and Wait has nothing to wait for.
//
// One thread for the object's life, started with the first job. Between jobs it looks for the next one
// a moment before it sleeps, and Wait looks for the end of a job a moment before it sleeps: a step
// starts once a frame and lasts tens of microseconds, about what waking a sleeping thread takes. A job
// the thread has not taken up by the time Wait is called (it slept on, or lost its core) runs on the
// waiting thread instead, so the frame never waits for the thread to be scheduled.
class NavMeshCrowdStepThread {
  public:
    explicit NavMeshCrowdStepThread(bool threaded);
    // Whether the machine has cores to spare for the thread: its look for the next job keeps a core busy
    // between headless frames, which on a machine of two cores slows everything else down more than
    // the step's own time is worth.
    static bool WorthAThread();
    // Lets a job under way finish, then stops the thread.
    ~NavMeshCrowdStepThread();
    NavMeshCrowdStepThread(const NavMeshCrowdStepThread&) = delete;
    NavMeshCrowdStepThread& operator=(const NavMeshCrowdStepThread&) = delete;

    bool threaded() const { return threaded_; }
    // Runs `job`, after the one before it has been waited for.
    void Start(std::function<void()> job);
    void Wait();

  private:
    void Loop();
    // The job handed over and not yet taken up; empty when there is none.
    std::function<void()> TakeJob();
    void EndJob();

    bool threaded_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::function<void()> job_;  // handed over and taken up under mutex_
    bool stopping_ = false;
    std::atomic<uint64_t> jobsStarted_ = 0;  // changed under mutex_
    std::atomic<bool> busy_ = false;         // from Start until the job's end; cleared under mutex_
};
