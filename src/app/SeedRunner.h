#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/application/ChildProcess.h"

// Runs one child process per seed, at most `jobs` at once, and waits for all of them.
class SeedRunner {
  public:
    struct Job {
        std::vector<std::string> args;
        std::string outputPath;  // the child's output and errors
    };
    using JobFor = std::function<Job(int seed)>;

    // Runs `program` for seeds 1 to `seeds`; entry i tells how the run of seed i + 1 ended.
    static std::vector<ChildProcess::Ending> Run(const std::string& program, int seeds, int jobs,
                                                 const JobFor& jobFor);
};
