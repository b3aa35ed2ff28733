/*
 * Builds every job on the calling thread, then lets a group of threads claim them through a shared
 * counter; each ending lands at its job's own index.
 */
#include "app/SeedRunner.h"

#include <algorithm>
#include <atomic>
#include <thread>

// Each worker thread takes the next seed and waits on its child; the children do the work.
std::vector<ChildProcess::Ending> SeedRunner::Run(const std::string& program, int seeds, int jobs,
                                                  const JobFor& jobFor) {
    std::vector<ChildProcess::Ending> endings(static_cast<size_t>(std::max(seeds, 0)));
    std::vector<Job> work;
    for (int seed = 1; seed <= seeds; ++seed)
        work.push_back(jobFor(seed));
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < std::clamp(jobs, 1, std::max(seeds, 1)); ++worker) {
        // next++ gives an index to one thread only, and endings is never resized, so the threads
        // write separate elements without a lock.
        workers.emplace_back([&] {
            for (size_t index = next++; index < work.size(); index = next++)
                endings[index] = ChildProcess::Run(program, work[index].args, work[index].outputPath);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return endings;
}
