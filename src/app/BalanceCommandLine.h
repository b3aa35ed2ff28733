#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The arguments of `brickhaul balance`.
class BalanceCommandLine {
  public:
    struct Options {
        int seeds = 4;           // seeds 1 to N, one run each
        std::string contentDir;  // empty: the embedded content
        std::string outDir;      // where report.html and its charts go
        double minutes = 150.0;  // simulated minutes a run may take before it is cut off
        int jobs = 0;            // runs at once; 0: as many as the machine has processors, at most the seeds
    };
    struct Result {
        Options options;
        std::optional<int> exitStatus;  // stop at once with this status (help printed, or bad arguments)
    };

    // `args` are the words after "balance".
    static Result Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
