#pragma once

#include <memory>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/RoutineRun.h"

class Component;

// Runs the routines of one scene: starts them, resumes those whose wait is over, and stops them.
class RoutineScheduler {
  public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component& owner);
    // Resumes every routine whose wait (other than the end of the frame) is over.
    void ResumeFrame();
    // Resumes every routine that waits for the end of the frame.
    void ResumeEndOfFrame();
    size_t runningCount() const;

  private:
    static bool IsWaitOver(const RoutineWait& wait);
    void Resume(const std::shared_ptr<RoutineRun>& run);
    void Stop(RoutineRun& run);
    // Drops a run that ended or was stopped: frees its frames and tells its owner.
    void Retire(RoutineRun& run);
    void RemoveEnded();

    std::vector<std::shared_ptr<RoutineRun>> runs_;
    bool anyEnded_ = false;
};
