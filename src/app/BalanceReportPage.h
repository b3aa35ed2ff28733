#pragma once

#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/BalanceSummary.h"

// The balance report as one HTML page beside its charts: how it was made, the seeds that are missing
// and why, a table of every world's figures (least / median / greatest over the seeds), and per world
// its charts and what each seed bought when.
class BalanceReportPage {
  public:
    struct Setting {
        int seeds = 0;
        std::string content;  // how the content is named ("the built-in game" or its folder)
        double minutes = 0.0;
    };
    struct MissingSeed {
        int seed = 0;
        std::string reason;
    };

    static std::string Html(const Setting& setting, const BalanceSummary& summary,
                            const std::vector<BalanceRun>& runs, const std::vector<MissingSeed>& missing);
    // "min / median / max" with as many decimals as `decimals`; "-" for no values.
    static std::string SpreadText(const Spread& spread, int decimals);
};
