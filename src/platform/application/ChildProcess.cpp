/*
 * Starts a program with posix_spawn, its output and errors going to one file, then blocks the
 * calling thread until it ends and turns the wait status into an Ending. Browser builds compile
 * two stubs instead, whose empty results read as a run that did not succeed and a path that is not
 * known.
 */
#include "platform/application/ChildProcess.h"

#include <cerrno>
#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#ifdef __EMSCRIPTEN__
// A page runs no other programs.
ChildProcess::Ending ChildProcess::Run(const std::string&, const std::vector<std::string>&,
                                       const std::string&) {
    return {};
}

std::string ChildProcess::OwnExecutable() {
    return "";
}
#else
namespace {

// Waits for `pid`, again when a signal to this process interrupts the wait.
ChildProcess::Ending WaitFor(pid_t pid) {
    int status = 0;
    pid_t waited = 0;
    // A signal handler running in this process makes waitpid return -1 with EINTR while the child
    // still runs. Giving up there would report a live child as ended and leave it unreaped.
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid)
        return {};
    // The status word is packed, so each value may be read only after its matching test. An exit
    // status keeps just its low 8 bits: a program that exits with 256 is reported as 0.
    if (WIFEXITED(status))
        return {.exitStatus = WEXITSTATUS(status)};
    if (WIFSIGNALED(status))
        return {.signal = WTERMSIG(status)};
    return {};
}

}  // namespace

ChildProcess::Ending ChildProcess::Run(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& outputPath) {
    // posix_spawn takes pointers to mutable characters, so the arguments are copied here. The
    // pointers in argv lead into these strings, so `words` must not change or go away before the
    // spawn. By convention the first word is the program itself.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // The null pointer marks the end of the argument list, which carries no count.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in the order they were added, so this must follow the opening of the output
    // file. Both streams then share one file offset, and neither overwrites what the other wrote.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // The error number comes back as the return value, 0 meaning success. The name is not searched
    // for in PATH, so `program` has to be a path.
    const int error = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? WaitFor(pid) : Ending{};
}

std::string ChildProcess::OwnExecutable() {
    std::error_code error;
    // This link exists on Linux. Where it cannot be read, the error code is set instead of an
    // exception being thrown, and the result is empty.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : path.string();
}
#endif
