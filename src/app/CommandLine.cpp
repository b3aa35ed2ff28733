#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int kUsageError = 2;

void Describe(CLI::App& app, LaunchOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window, with a fixed 1/60 s step");
    app.add_option("--seconds", options.seconds, "Headless: simulated seconds to run")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", options.frames, "Headless: frames to run")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--save", options.savePath, "Save file to use (:memory: keeps nothing)");
    app.add_flag("--stats", options.stats, "Print frame-time figures at exit");
    app.add_flag("--autoplay", options.autoplay, "A bot plays through the joystick, as a person would");
    app.add_option("--screenshot", options.screenshotPath,
                   "Run the window with a fixed 1/60 s step, save the frame at --at seconds as a PNG, exit");
    app.add_option("--at", options.screenshotAt, "Screenshot: seconds to run first (default 2)")
        ->check(CLI::NonNegativeNumber);
    app.add_option_function<std::vector<std::string>>(
           "--drag",
           [&options](const std::vector<std::string>& texts) {
               for (const std::string& text : texts)
                   options.drags.push_back(*ScreenshotDrag::Parse(text));
           },
           "Screenshot: hold the pointer from X0,Y0 at START s, sliding to X1,Y1 at END s "
           "(X0,Y0:X1,Y1@START-END); may be given again for later presses")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check([](const std::string& text) {
            return ScreenshotDrag::Parse(text) ? std::string()
                                               : std::string("expected X0,Y0:X1,Y1@START-END");
        });
    app.add_option("--content", options.contentDir, "Content folder to play instead of the embedded one");
    app.add_option("--sound-log", options.soundLogPath,
                   "Write every sound that plays (seconds, clip, volume, pitch) to this file");
    app.footer("Also: brickhaul store dump|get KEY|set KEY TYPE VALUE|delete KEY [--save PATH]");
}

std::optional<std::string> CheckCombination(const LaunchOptions& options) {
    if (options.headless && !options.seconds && !options.frames) {
        return "--headless needs --seconds S or --frames N";
    }
    if (options.seconds && options.frames)
        return "give either --seconds or --frames, not both";
    if (!options.headless && (options.seconds || options.frames)) {
        return "--seconds and --frames go with --headless";
    }
    if (options.headless && !options.screenshotPath.empty())
        return "--screenshot draws, so it cannot go with --headless";
    if (options.screenshotPath.empty() && (options.screenshotAt || !options.drags.empty()))
        return "--at and --drag go with --screenshot";
    if (options.autoplay && !options.drags.empty())
        return "--autoplay and --drag would both move the pointer; give one of them";
    return std::nullopt;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
    Result result;
    CLI::App app{"Brickhaul: walk, shoot, collect loot and open every room of the worlds.", "brickhaul"};
    Describe(app, result.options);
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        result.exitStatus = 0;
        return result;
    } catch (const CLI::ParseError& error) {
        err << "brickhaul: " << error.what() << "\n\n" << app.help();
        result.exitStatus = kUsageError;
        return result;
    }
    if (auto problem = CheckCombination(result.options)) {
        err << "brickhaul: " << *problem << "\n\n" << app.help();
        result.exitStatus = kUsageError;
    }
    return result;
}
