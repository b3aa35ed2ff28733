/*
 * Turns a balance summary and its runs into PNG charts. The range charts take their spreads from
 * the summary, while the coin charts are drawn point by point from the raw runs. Write builds
 * every canvas first and then saves them one after another, collecting the names that fail. Labels
 * and spreads are matched by position, so the helpers must walk the worlds or rooms in the same
 * order.
 */
#include "app/BalanceCharts.h"

#include <functional>

#include "app/LineChart.h"
#include "app/RangeChart.h"

namespace {

using Colour = ChartCanvas::Colour;
constexpr Colour kTime{60, 110, 200};
constexpr Colour kDeath{200, 60, 60};
constexpr Colour kEarned{40, 150, 80};
constexpr Colour kSpent{230, 130, 30};

using World = BalanceSummary::World;

std::vector<std::string> WorldLabels(const BalanceSummary& summary) {
    std::vector<std::string> labels;
    // World 2 named Yard is labelled "2 Yard".
    for (const World& world : summary.worlds)
        labels.push_back(std::to_string(world.world) + " " + world.name);
    return labels;
}

// The member pointer picks the figure, so one loop serves minutes, deaths and coins. The result
// follows the order of summary.worlds, as WorldLabels does.
std::vector<Spread> SpreadsOf(const BalanceSummary& summary, Spread World::*figure) {
    std::vector<Spread> spreads;
    for (const World& world : summary.worlds)
        spreads.push_back(world.*figure);
    return spreads;
}

// "Yard_Room_3" shows as "3": the chart is the world's already.
std::string RoomLabel(const std::string& room) {
    const size_t cut = room.rfind('_');
    // A name without an underscore is shown whole.
    return cut == std::string::npos ? room : room.substr(cut + 1);
}

ChartCanvas RoomsChart(const World& world) {
    std::vector<std::string> labels;
    RangeChart::Series opened{"opened", kTime, {}};
    for (const BalanceSummary::Room& room : world.rooms) {
        // Label and spread are added in the same pass, which keeps each room's bar under its own
        // name.
        labels.push_back(RoomLabel(room.name));
        opened.spreads.push_back(room.minutes);
    }
    return RangeChart::Draw("World " + std::to_string(world.world) + " " + world.name +
                                ": minutes from the world's start until each room opened",
                            "minutes", labels, {opened});
}

// Spent coins at a purchase: the last change of the bag up to then.
double SpentAt(const BalanceRun::WorldPlay& play, double time) {
    uint64_t spent = 0;
    // Relies on the points being in time order, because the last match wins. With 0 spent at 10 s,
    // 50 at 60 s and 120 at 90 s, a purchase at 60 s gives 50, since a point at the same time
    // counts. Before the first point the answer is 0.
    for (const BalanceRun::CoinPoint& point : play.coins)
        if (point.time <= time)
            spent = point.spent;
    return static_cast<double>(spent);
}

ChartCanvas CoinsChart(const World& world, const std::vector<BalanceRun>& runs) {
    LineChart::Series earned{"earned", kEarned, {}, {}};
    LineChart::Series spent{"spent (marks: purchases)", kSpent, {}, {}};
    for (const BalanceRun& run : runs) {
        for (const BalanceRun::WorldPlay& play : run.worlds) {
            // A run that never entered this world adds no line.
            if (play.world != world.world)
                continue;
            // Each play starts a fresh line in both series; without this the points of different
            // seeds would be joined into one.
            earned.lines.emplace_back();
            spent.lines.emplace_back();
            for (const BalanceRun::CoinPoint& point : play.coins) {
                // Times are divided by 60 to suit the minutes axis, so 90 becomes 1.5.
                earned.lines.back().emplace_back(point.time / 60.0, static_cast<double>(point.earned));
                spent.lines.back().emplace_back(point.time / 60.0, static_cast<double>(point.spent));
            }
            for (const AutoplayEvent& purchase : play.purchases)
                spent.marks.emplace_back(purchase.time / 60.0, SpentAt(play, purchase.time));
        }
    }
    return LineChart::Draw("World " + std::to_string(world.world) + " " + world.name +
                               ": coins earned and spent, one line per seed",
                           "minutes", "coins", {earned, spent});
}

}  // namespace

std::vector<std::string> BalanceCharts::Write(const BalanceSummary& summary,
                                              const std::vector<BalanceRun>& runs,
                                              const std::filesystem::path& folder) {
    // The order of this list is also the order of the file names returned on failure.
    std::vector<std::pair<std::string, ChartCanvas>> charts;
    const std::vector<std::string> labels = WorldLabels(summary);
    charts.emplace_back(kMinutes,
                        RangeChart::Draw("Minutes to finish each world", "minutes", labels,
                                         {{"minutes", kTime, SpreadsOf(summary, &World::minutes)}}));
    charts.emplace_back(kDeaths, RangeChart::Draw("Deaths in each world", "deaths", labels,
                                                  {{"deaths", kDeath, SpreadsOf(summary, &World::deaths)}}));
    charts.emplace_back(kCoins, RangeChart::Draw("Coins earned and spent in each world", "coins", labels,
                                                 {{"earned", kEarned, SpreadsOf(summary, &World::earned)},
                                                  {"spent", kSpent, SpreadsOf(summary, &World::spent)}}));
    for (const World& world : summary.worlds) {
        // The report page builds its image links with the same RoomsFile and CoinsFile, so a
        // change of naming there reaches both.
        charts.emplace_back(RoomsFile(world.world), RoomsChart(world));
        charts.emplace_back(CoinsFile(world.world), CoinsChart(world, runs));
    }
    std::vector<std::string> failed;
    for (const auto& [file, canvas] : charts)
        if (!canvas.WritePng((folder / file).string()))
            failed.push_back(file);
    return failed;
}
