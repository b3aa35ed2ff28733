/*
 * Plays the game once per seed in child processes and turns their event logs into charts, a page
 * and a printed summary. Run checks the arguments and content, prepares the folders, lets
 * SeedRunner work through the jobs from JobFor, then reads each log back. WhyMissing decides
 * whether a seed counts as a run or as missing, and Report writes the results from both lists.
 * Logs stay in the output folder, while saves and captured output live in a scratch folder that
 * lasts until Run returns.
 */
#include "app/BalanceTool.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/BalanceCharts.h"
#include "app/BalanceCommandLine.h"
#include "app/BalanceReportPage.h"
#include "app/BalanceRun.h"
#include "app/BalanceSummary.h"
#include "app/ContentForRun.h"
#include "app/SeedRunner.h"
#include "scene/ContentPackage.h"

namespace fs = std::filesystem;

namespace {

// Returned when seeds or files are missing from the result, and also when the runs could not be
// prepared at all.
constexpr int kIncomplete = 1;
using Options = BalanceCommandLine::Options;

// A folder for the runs' saves, removed with them when the report is done.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "brickhaul-balance-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer. If it fails, path_ stays empty, which Run checks before starting anything.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code reports a failed removal without throwing a filesystem
        // error, which must not leave a destructor.
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The child writes to this path and Run reads from it afterwards, so both take it from here.
fs::path LogOf(const Options& options, int seed) {
    return fs::path(options.outDir) / "runs" / ("seed-" + std::to_string(seed) + ".jsonl");
}

// Each seed gets its own folder, so that runs going on at the same time do not share a save or an
// output file.
SeedRunner::Job JobFor(const Options& options, const fs::path& scratch, int seed) {
    const fs::path folder = scratch / ("seed-" + std::to_string(seed));
    std::error_code ignored;  // a folder that cannot be made fails the run, which the report tells
    fs::create_directories(folder, ignored);
    // The time limit is passed in whole seconds with the fraction cut off: 2.5 minutes become 150,
    // and 0.51 minutes (30.6 s) become 30.
    SeedRunner::Job job{
        {"--headless", "--autoplay", "--until-wrap", "--seconds",
         std::to_string(static_cast<long long>(options.minutes * 60.0)), "--seed", std::to_string(seed),
         "--save", (folder / "save.db").string(), "--event-log", LogOf(options, seed).string()},
        (folder / "output.txt").string()};
    // Without a content folder the option is left out altogether rather than passed with an empty
    // value.
    if (!options.contentDir.empty())
        job.args.insert(job.args.end(), {"--content", options.contentDir});
    return job;
}

// Gives the last line that is not empty, or an empty text if the file cannot be opened or has no
// such line.
std::string LastLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            last = line;
    return last;
}

// Returns nothing if the run can go into the report. The order of the tests matters: an ending
// with neither signal nor exit status is taken as a run that never started, and the status may be
// read only after that test. A run that failed is left out even if its log holds worlds.
std::optional<std::string> WhyMissing(const ChildProcess::Ending& ending, const BalanceRun& run,
                                      const std::string& outputPath) {
    const std::string said = LastLineOf(outputPath);
    const std::string detail = said.empty() ? "" : ": " + said;
    if (ending.signal)
        return "the run crashed (signal " + std::to_string(*ending.signal) + ")" + detail;
    if (!ending.exitStatus)
        return "the run could not be started";
    if (*ending.exitStatus != 0)
        return "the run ended with status " + std::to_string(*ending.exitStatus) + detail;
    // A run can end with status 0 and still have an empty or unreadable log.
    if (run.worlds.empty())
        return "the run logged no world";
    return std::nullopt;
}

void PrintWorld(std::ostream& out, const BalanceSummary::World& world, int seeds) {
    out << "world " << world.world << " " << world.name << ": finished by " << world.finishedBy.size()
        << " of " << seeds << " seeds; minutes " << BalanceReportPage::SpreadText(world.minutes, 1)
        << ", deaths " << BalanceReportPage::SpreadText(world.deaths, 0) << ", coins earned "
        << BalanceReportPage::SpreadText(world.earned, 0) << ", spent "
        << BalanceReportPage::SpreadText(world.spent, 0) << "\n";
}

std::vector<std::string> WorldNames(const ContentPackage& content) {
    std::vector<std::string> names;
    for (const WorldContent& world : content.worlds)
        names.push_back(world.worldName);
    return names;
}

int Report(const Options& options, const ContentPackage& content, const std::vector<BalanceRun>& runs,
           const std::vector<BalanceReportPage::MissingSeed>& missing, std::ostream& out, std::ostream& err) {
    const BalanceSummary summary = BalanceSummary::Of(runs, WorldNames(content));
    // A chart that cannot be written does not stop the report; it is named on err and makes the
    // final status kIncomplete.
    const std::vector<std::string> unwritten = BalanceCharts::Write(summary, runs, options.outDir);
    for (const std::string& file : unwritten)
        err << "brickhaul balance: could not write " << (fs::path(options.outDir) / file).string() << "\n";
    const BalanceReportPage::Setting setting{
        options.seeds,
        options.contentDir.empty() ? "the built-in game" : "the content in " + options.contentDir,
        options.minutes};
    const fs::path page = fs::path(options.outDir) / "report.html";
    std::ofstream file(page);
    file << BalanceReportPage::Html(setting, summary, runs, missing);
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // test below, as is a file that never opened.
    file.close();
    if (!file) {
        err << "brickhaul balance: could not write " << page.string() << "\n";
        return kIncomplete;
    }
    for (const BalanceSummary::World& world : summary.worlds)
        PrintWorld(out, world, options.seeds);
    for (const BalanceReportPage::MissingSeed& seed : missing)
        err << "brickhaul balance: seed " << seed.seed << " is missing: " << seed.reason << "\n";
    out << "report: " << page.string() << "\n";
    // Missing seeds give kIncomplete even though the page was written and names them.
    return missing.empty() && unwritten.empty() ? 0 : kIncomplete;
}

}  // namespace

int BalanceTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const BalanceCommandLine::Result parsed = BalanceCommandLine::Parse(args, out, err);
    if (parsed.exitStatus)
        return *parsed.exitStatus;
    const Options& options = parsed.options;
    // Loading the content before any child starts stops the command early if it has mistakes; its
    // world names are needed again in Report.
    const std::shared_ptr<const ContentPackage> content = ContentForRun::Load(options.contentDir, err);
    if (!content)
        return ContentForRun::kContentError;
    std::error_code error;
    // Also creates the output folder itself, where the charts and the page go later.
    fs::create_directories(fs::path(options.outDir) / "runs", error);
    const ScratchFolder scratch;
    const std::string program = ChildProcess::OwnExecutable();
    // The three preparations are tested together, before the first child process is started.
    if (error || scratch.path().empty() || program.empty()) {
        err << "brickhaul balance: cannot prepare the runs in " << options.outDir << "\n";
        return kIncomplete;
    }
    // std::endl flushes the line, so it can be seen while the runs are still going.
    out << "balance: " << options.seeds << " seeds, " << options.jobs << " at once, up to " << options.minutes
        << " simulated minutes each" << std::endl;
    const std::vector<ChildProcess::Ending> endings =
        SeedRunner::Run(program, options.seeds, options.jobs,
                        [&](int seed) { return JobFor(options, scratch.path(), seed); });
    std::vector<BalanceRun> runs;
    std::vector<BalanceReportPage::MissingSeed> missing;
    // Seeds count from 1 and endings from 0, so seed 1 is judged by endings[0].
    for (int seed = 1; seed <= options.seeds; ++seed) {
        // If the log does not exist, the stream yields no lines and the run has no worlds, which
        // WhyMissing reports unless the ending already gives a reason.
        std::ifstream log(LogOf(options, seed));
        BalanceRun run = BalanceRun::FromLog(seed, log);
        const std::string output =
            (scratch.path() / ("seed-" + std::to_string(seed)) / "output.txt").string();
        if (auto reason = WhyMissing(endings[seed - 1], run, output))
            missing.push_back({seed, *reason});
        else
            runs.push_back(std::move(run));
    }
    return Report(options, *content, runs, missing, out, err);
}
