/*
 * Runs the game through one shell command, with both output streams sent to files in a temporary
 * directory and read back after it ends.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {
std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                         const std::vector<std::string>& set) {
    TempDir output;
    std::string command = "env";
    // env takes its -u options before the assignments, so the removals must come first.
    for (const auto& name : unset)
        command += " -u " + ShellQuote(name);
    for (const auto& assignment : set)
        command += " " + ShellQuote(assignment);
    command += " timeout 240 " + ShellQuote(BRICKHAUL_BINARY);
    for (const auto& arg : args)
        command += " " + ShellQuote(arg);
    command += " >" + output.File("out") + " 2>" + output.File("err") + " </dev/null";
    ProgramResult result;
    const int status = std::system(command.c_str());
    // std::system gives a wait status, which holds an exit code only after a normal exit;
    // otherwise -1 is reported.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAll(output.File("out"));
    result.err = ReadAll(output.File("err"));
    return result;
}
