/*
 * Reads the words after "balance" into Options with CLI11. Describe binds each option straight to
 * its field, so an option left out keeps the default from the struct, and the range checks run
 * during the parse. Parse then returns either an exit status to stop with or options with the job
 * count settled.
 */
#include "app/BalanceCommandLine.h"

#include <algorithm>
#include <thread>

#include "app/CliParsing.h"

namespace {

// The error text in Describe spells this number out, so the two have to change together.
constexpr int kMaxSeeds = 1000;
// A day of play is far beyond any world; runs count whole frames, so the limit stays well inside them.
constexpr double kMaxMinutes = 24 * 60;

int Processors() {
    // hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps the range
    // for --jobs valid.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void Describe(CLI::App& app, BalanceCommandLine::Options& options) {
    app.add_option("--seeds", options.seeds, "Seeds to play, 1 to N (default 4)")
        ->check(CliParsing::NumberBetween(1, kMaxSeeds, "a whole number of seeds from 1 to 1000"));
    app.add_option("--content", options.contentDir, "Content folder to play instead of the embedded one")
        ->check(CliParsing::NotEmpty());
    app.add_option("--out", options.outDir, "Folder for report.html and its charts")
        ->required()
        ->check(CliParsing::NotEmpty());
    app.add_option("--minutes", options.minutes, "Simulated minutes a run may take (default 150)")
        ->check(CliParsing::NumberBetween(1.0, kMaxMinutes, "minutes from 1 to 1440"));
    app.add_option("--jobs", options.jobs, "Runs at once (default: one per processor)")
        ->check(CliParsing::NumberBetween(
            1, Processors(),
            "a whole number from 1 to the processors (" + std::to_string(Processors()) + ")"));
}

}  // namespace

BalanceCommandLine::Result BalanceCommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                                     std::ostream& err) {
    Result result;
    CLI::App app{"Plays every world with the autoplay bot over several seeds and writes a balance report.",
                 "brickhaul balance"};
    Describe(app, result.options);
    if (auto status = CliParsing::Parse(app, args, "brickhaul balance", out, err)) {
        result.exitStatus = status;
        return result;
    }
    // The check on --jobs starts at 1, so 0 means it was not given. 4 seeds on 16 processors give
    // 4 jobs, and on 2 processors 2.
    if (result.options.jobs == 0)
        result.options.jobs = std::min(result.options.seeds, Processors());
    return result;
}
