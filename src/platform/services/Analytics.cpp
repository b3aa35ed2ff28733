/*
 * Turns game events into reports, each kept in memory and appended as a JSON line to a file. Both
 * events go through Record, which serialises, stores, then writes. The path, the reports and the
 * failure flag sit in one State created on first use and shared without a lock.
 */
#include "platform/services/Analytics.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/store/DataPaths.h"

namespace {

std::string DefaultOutputPath() {
    return DataPaths::DataDirectory() + "/analytics.jsonl";
}

std::string JsonLine(const Analytics::Report& report) {
    // Keeps keys in insertion order; an unset optional leaves its key out instead of writing null.
    // A finish gives {"event":"game_finished","level_name":"A","completed":true,"score":120}, a
    // start only the first two keys.
    nlohmann::ordered_json line;
    line["event"] = report.event;
    line["level_name"] = report.levelName;
    if (report.completed)
        line["completed"] = *report.completed;
    if (report.score)
        line["score"] = *report.score;
    return line.dump();
}

bool AppendLine(const std::string& path, const std::string& line) {
    // A directory error needs no check of its own: the open below then fails and the result is
    // false.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::app);
    file << line << '\n';
    // Pushes buffered text out now, so that a write error shows in the stream state returned
    // below.
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace

struct Analytics::State {
    std::string outputPath = DefaultOutputPath();
    std::vector<Report> reports;
    // A failing file is reported once, not at every report.
    bool failureReported = false;
};

Analytics::State& Analytics::state() {
    static State instance;
    return instance;
}

void Analytics::GameStarted(const std::string& levelName) {
    Record({.event = kGameStarted, .levelName = levelName, .completed = std::nullopt, .score = std::nullopt});
}

void Analytics::GameFinished(bool completed, int32_t score, const std::string& levelName) {
    Record({.event = kGameFinished, .levelName = levelName, .completed = completed, .score = score});
}

void Analytics::SetOutputPath(std::string path) {
    state().outputPath = std::move(path);
    state().failureReported = false;
}

const std::string& Analytics::OutputPath() {
    return state().outputPath;
}

const std::vector<Analytics::Report>& Analytics::reports() {
    return state().reports;
}

void Analytics::Reset() {
    state() = State{};
}

void Analytics::Record(Report report) {
    State& current = state();
    // Built before the report is moved from.
    const std::string line = JsonLine(report);
    current.reports.push_back(std::move(report));
    // Short-circuits in order: an empty path skips the file. A failing file is still retried at
    // every report; only the message is held back.
    if (current.outputPath.empty() || AppendLine(current.outputPath, line) || current.failureReported)
        return;
    current.failureReported = true;
    std::cerr << "analytics: cannot append to " << current.outputPath
              << "; reports are kept in memory only\n";
}
