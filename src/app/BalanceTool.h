#pragma once

#include <ostream>
#include <string>
#include <vector>

// `brickhaul balance`: plays every world of the content with the autoplay bot, one child process of this
// program per seed (the game keeps single instances, so runs in parallel need processes), each headless
// from a fresh save of its own until the game comes back to world 1 or the time limit; then writes
// report.html with its charts, and each run's event log under runs/, into the output folder.
class BalanceTool {
  public:
    // `args` are the words after "balance". Returns 0 when every seed's run is in the report, 1 when a
    // run failed (the report names it) or the report could not be written, 2 for wrong arguments or
    // content with mistakes.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
