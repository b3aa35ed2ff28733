#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/StoreTool.h"
#include "app/WindowRunner.h"
#include "scene/ContentLoader.h"

namespace {
constexpr int kContentError = 2;

// Loads the content the run plays into `options`; with problems, prints every one and gives status 2.
std::optional<int> LoadContent(LaunchOptions& options) {
    const ContentSource source =
        options.contentDir.empty() ? ContentSource::Embedded() : ContentSource::Folder(options.contentDir);
    ContentLoadResult loaded = ContentLoader::Load(source);
    if (!loaded.content) {
        for (const std::string& error : loaded.errors)
            std::cerr << error << '\n';
        std::cerr << "brickhaul: " << loaded.errors.size()
                  << " problem(s) in the content; the game did not start\n";
        return kContentError;
    }
    options.content = std::move(loaded.content);
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "store") {
        return StoreTool::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    CommandLine::Result parsed = CommandLine::Parse(args, std::cout, std::cerr);
    if (parsed.exitStatus)
        return *parsed.exitStatus;
    if (auto status = LoadContent(parsed.options))
        return *status;
    if (parsed.options.headless)
        return HeadlessRunner::Run(parsed.options, std::cout);
    return WindowRunner::Run(parsed.options);
}
