/*
 * Starts the program in one of four ways. The words store and balance hand the remaining arguments
 * to their tools before ordinary options are parsed; otherwise the content is read while the save
 * is opened, and the game then runs headless or in a window.
 */
#include <chrono>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "app/BalanceTool.h"
#include "app/CommandLine.h"
#include "app/ContentForRun.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/StoreTool.h"
#include "app/WindowRunner.h"
#include "platform/audio/AudioClips.h"
#include "platform/store/PreferenceStore.h"

int main(int argc, char** argv) {
    // Taken before anything else, so time counted from launch includes parsing and loading.
    const auto launchedAt = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "store") {
        return StoreTool::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    if (!args.empty() && args.front() == "balance") {
        return BalanceTool::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    CommandLine::Result parsed = CommandLine::Parse(args, std::cout, std::cerr);
    // Tests whether a status is present, not its value, so a status of 0 also ends the program
    // here.
    if (parsed.exitStatus)
        return *parsed.exitStatus;
    parsed.options.launchedAt = launchedAt;
    AudioClips::StartMaking();
    std::future<ContentLoadResult> reading = ContentForRun::Start(parsed.options.contentDir);
    GameSession::OpenSave(parsed.options);  // meanwhile, on this thread, which alone uses the store
    parsed.options.content = ContentForRun::Finish(reading, std::cerr);
    if (!parsed.options.content) {
        // The save was opened while the content was being read, so this early exit has to close
        // it.
        PreferenceStore::Close();
        return ContentForRun::kContentError;
    }
    if (parsed.options.headless)
        return HeadlessRunner::Run(parsed.options, std::cout);
    return WindowRunner::Run(parsed.options);
}
