#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

// Parses the program's arguments. `brickhaul store ...` is handed to the store tool before this.
class CommandLine {
  public:
    struct Result {
        LaunchOptions options;
        // Set when the program should stop at once with this status (help printed, or bad arguments).
        std::optional<int> exitStatus;
    };

    static Result Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
