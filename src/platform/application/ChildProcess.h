#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs another program and waits for it to end. Used by tools that run the game itself several times
// at once (the game keeps single instances, so parallel runs need processes of their own).
class ChildProcess {
  public:
    // How a run ended: an exit status, the signal that killed it, or neither when it could not start.
    struct Ending {
        std::optional<int> exitStatus;
        std::optional<int> signal;
        bool succeeded() const { return exitStatus == 0; }
    };

    // Runs `program` with `args`, reading nothing and writing its output and errors into `outputPath`,
    // and waits for it to end.
    static Ending Run(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outputPath);
    // The path of the running program's own executable, or empty where that cannot be known.
    static std::string OwnExecutable();
};
