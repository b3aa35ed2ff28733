#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/BalanceSummary.h"

// The balance report's pictures: over the worlds, the minutes, deaths and coins each took; per world,
// when its rooms opened and the coins earned and spent over time (purchases marked).
class BalanceCharts {
  public:
    static constexpr const char* kMinutes = "minutes.png";
    static constexpr const char* kDeaths = "deaths.png";
    static constexpr const char* kCoins = "coins.png";
    static std::string RoomsFile(int world) { return "world-" + std::to_string(world) + "-rooms.png"; }
    static std::string CoinsFile(int world) { return "world-" + std::to_string(world) + "-coins.png"; }

    // Writes every chart into `folder`; returns the files that could not be written.
    static std::vector<std::string> Write(const BalanceSummary& summary, const std::vector<BalanceRun>& runs,
                                          const std::filesystem::path& folder);
};
