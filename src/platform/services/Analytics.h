#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The publisher's analytics service: the game reports when a level starts and when it finishes. This
// build sends nothing away: each report is kept in memory and appended as one JSON line to a local file
// (DataPaths::DataDirectory() + "/analytics.jsonl" unless another path is set). A file that cannot be
// written never stops the game; the report is still kept in memory.
class Analytics {
  public:
    static constexpr const char* kGameStarted = "game_started";
    static constexpr const char* kGameFinished = "game_finished";

    // One report as the game made it; `completed` and `score` belong to finishes only.
    struct Report {
        std::string event;
        std::string levelName;
        std::optional<bool> completed;
        std::optional<int32_t> score;

        bool operator==(const Report&) const = default;
    };

    static void GameStarted(const std::string& levelName);
    static void GameFinished(bool completed, int32_t score, const std::string& levelName);

    // Where the lines go from now on; an empty path keeps reports in memory only.
    static void SetOutputPath(std::string path);
    static const std::string& OutputPath();
    // Every report since the start or the last Reset, oldest first.
    static const std::vector<Report>& reports();
    // Forgets the reports and goes back to the default file.
    static void Reset();

  private:
    struct State;
    static State& state();
    static void Record(Report report);
};
