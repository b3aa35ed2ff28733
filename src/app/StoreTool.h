#pragma once

#include <ostream>
#include <string>
#include <vector>

// The `brickhaul store dump|get|set|delete` command that reads and edits a save file.
class StoreTool {
  public:
    // `args` are the words after "store". Returns the exit status: 0 done, 1 missing key or file or a
    // failed write, 2 wrong arguments (with the usage on `err`).
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
