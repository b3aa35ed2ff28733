/*
 * Turns the argument list into LaunchOptions, or into an exit status with a message. Parse ties
 * the options to their fields through Describe, lets CliParsing read and check each value on its
 * own, and only then runs CheckCombination for the rules that span several options. Options that
 * were not given leave their fields at the defaults, which is how the later checks tell that they
 * are absent.
 */
#include "app/CommandLine.h"

#include "app/CliParsing.h"
#include "app/HeadlessRunner.h"

namespace {

// Runs count whole frames of 1/60 s; a billion seconds (about 31 years) is the longest, so that every
// frame count is exact.
constexpr double kMaxSeconds = 1e9;
// Equals kMaxSeconds * 60, so --frames and --seconds allow the same longest run. Change the two
// together, along with the limits spelled out in the messages below.
constexpr int64_t kMaxFrames = 60'000'000'000;

// LaunchOptions takes an empty path as "not given", so without this check an empty argument to
// --save would quietly select the default save.
const CLI::Validator kNotEmpty = CliParsing::NotEmpty();

// CLI11 keeps references to the fields and fills them while parsing, so `options` has to stay
// alive and in place until the parse is over.
void Describe(CLI::App& app, LaunchOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window, with a fixed 1/60 s step");
    // The least value is one step because the headless runner rounds seconds to whole frames:
    // 0.005 s is 0.3 of a frame and would run none.
    app.add_option("--seconds", options.seconds, "Headless: simulated seconds to run")
        ->check(CliParsing::NumberBetween(HeadlessRunner::kStep, kMaxSeconds,
                                          "seconds from 1/60 (one frame) to 1e9"));
    app.add_option("--frames", options.frames, "Headless: frames to run")
        ->check(CliParsing::NumberBetween<int64_t>(1, kMaxFrames, "a whole number of frames from 1 to 6e10"));
    app.add_option("--seed", options.seed, "Seed of the random generator")
        ->check(CliParsing::NumberBetween<uint64_t>(0, UINT64_MAX,
                                                    "a whole number from 0 to 18446744073709551615"));
    app.add_option("--save", options.savePath, "Save file to use (:memory: keeps nothing)")->check(kNotEmpty);
    app.add_flag("--stats", options.stats, "Print frame-time figures at exit");
    app.add_flag("--autoplay", options.autoplay, "A bot plays through the joystick, as a person would");
    app.add_option("--screenshot", options.screenshotPath,
                   "Run the window with a fixed 1/60 s step, save the frame at --at seconds as a PNG, exit");
    app.add_option("--at", options.screenshotAt, "Screenshot: seconds to run first (default 2)")
        ->check(CliParsing::NumberBetween(0.0, kMaxSeconds, "seconds from 0 to 1e9"));
    app.add_option_function<std::vector<std::string>>(
           "--drag",
           [&options](const std::vector<std::string>& texts) {
               // The check below has already accepted each text when this callback runs, so Parse
               // returns a value and can be dereferenced. Both must keep using the same parser.
               for (const std::string& text : texts)
                   options.drags.push_back(*ScreenshotDrag::Parse(text));
           },
           "Screenshot: hold the pointer from X0,Y0 at START s, sliding to X1,Y1 at END s "
           "(X0,Y0:X1,Y1@START-END); may be given again for later presses")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check([](const std::string& text) {
            // CLI11 reads an empty string from a check as success and other text as the error to
            // show.
            return ScreenshotDrag::Parse(text) ? std::string()
                                               : std::string("expected X0,Y0:X1,Y1@START-END");
        });
    app.add_option("--content", options.contentDir, "Content folder to play instead of the embedded one")
        ->check(kNotEmpty);
    app.add_option("--sound-log", options.soundLogPath,
                   "Write every sound that plays (seconds, clip, volume, pitch) to this file")
        ->check(kNotEmpty);
    app.add_option("--event-log", options.eventLogPath,
                   "Autoplay: write the run's events (worlds, rooms, deaths, coins, purchases) to this "
                   "file, a JSON line each")
        ->check(kNotEmpty);
    app.add_flag("--until-wrap", options.untilWrap,
                 "Headless autoplay: stop early once the last world is finished and the game is back at "
                 "world 1");
    app.footer(
        "Also: brickhaul balance --out DIR [--seeds N] [--content DIR] [--minutes M] [--jobs J]\n"
        "      brickhaul store dump|get KEY|set KEY TYPE VALUE|delete KEY [--save PATH]");
}

// Reports only the first broken rule, so the order decides which message a user with several
// mistakes sees.
std::optional<std::string> CheckCombination(const LaunchOptions& options) {
    if (options.headless && !options.seconds && !options.frames) {
        return "--headless needs --seconds S or --frames N";
    }
    if (options.seconds && options.frames)
        return "give either --seconds or --frames, not both";
    // The two checks above leave a headless run with exactly one length; a windowed run must have
    // none.
    if (!options.headless && (options.seconds || options.frames)) {
        return "--seconds and --frames go with --headless";
    }
    if (options.headless && !options.screenshotPath.empty())
        return "--screenshot draws, so it cannot go with --headless";
    // screenshotAt is an optional, so `--at 0` counts as given although its value is zero.
    if (options.screenshotPath.empty() && (options.screenshotAt || !options.drags.empty()))
        return "--at and --drag go with --screenshot";
    if (!options.autoplay && !options.eventLogPath.empty())
        return "--event-log records an autoplay run; give --autoplay too";
    if (options.untilWrap && !(options.headless && options.autoplay))
        return "--until-wrap goes with --headless --autoplay";
    if (options.autoplay && !options.drags.empty())
        return "--autoplay and --drag would both move the pointer; give one of them";
    return std::nullopt;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
    // Declared before `app`, which holds references into its options, so that it is destroyed
    // after it.
    Result result;
    CLI::App app{"Brickhaul: walk, shoot, collect loot and open every room of the worlds.", "brickhaul"};
    Describe(app, result.options);
    // A status is also set when help was printed, so this returns before the combination check
    // could add a complaint to it.
    if (auto status = CliParsing::Parse(app, args, "brickhaul", out, err)) {
        result.exitStatus = status;
        return result;
    }
    if (auto problem = CheckCombination(result.options)) {
        err << "brickhaul: " << *problem << "\n\n" << app.help();
        result.exitStatus = CliParsing::kUsageError;
    }
    return result;
}
