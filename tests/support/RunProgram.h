#pragma once

#include <string>
#include <vector>

// Runs the game's executable with `args` (with the environment variables in `unset` removed); returns
// its exit status and what it printed. A run that hangs is ended after four minutes (whole playthroughs
// take most of a minute in unoptimised builds).
struct ProgramResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// `set` holds "NAME=value" assignments added to the environment.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& unset = {},
                         const std::vector<std::string>& set = {});
