/*
 * Builds the balance report as one HTML string. Html writes the setting, the missing seeds, the
 * overview table and the charts over all worlds, then a section for each world, and every writer
 * appends to the same stream, so call order is page order. Images are linked by the bare file
 * names from BalanceCharts, so the page has to lie in the same folder as the charts. Figures are
 * formatted by Fixed and SpreadText.
 */
#include "app/BalanceReportPage.h"

#include <cstdio>
#include <sstream>

#include "app/BalanceCharts.h"

namespace {

using World = BalanceSummary::World;

// Names come from content files and child output, so they are escaped before they go into the page.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        // Each character is looked at once, so the ampersands added here are not escaped again:
        // "a<b" becomes "a&lt;b". The quote is covered because the text also goes into attributes.
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Fixed(double value, int decimals) {
    char text[48];
    // snprintf cuts the text to the buffer instead of overrunning it. 12.34 with one decimal gives
    // "12.3".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string SeedList(const std::vector<int>& seeds) {
    std::string list;
    for (int seed : seeds)
        list += (list.empty() ? "" : ", ") + std::to_string(seed);
    return list.empty() ? "none" : list;
}

std::string Image(const std::string& file, const std::string& description) {
    // The file name goes in as it is, which suits the fixed patterns of BalanceCharts. The
    // description can hold a world's name, where a quote would end the attribute early, so it is
    // escaped.
    return "<img src=\"" + file + "\" alt=\"" + Escaped(description) + "\">\n";
}

void WriteOverview(std::ostringstream& page, const BalanceSummary& summary) {
    page << "<table>\n<tr><th>World</th><th>Finished by seeds</th><th>Minutes</th><th>Deaths</th>"
            "<th>Coins earned</th><th>Coins spent</th><th>Weapon levels bought</th><th>Hats "
            "bought</th></tr>\n";
    for (const World& world : summary.worlds) {
        // The cells must keep the order of the header row above. Minutes get one decimal, while
        // deaths, coins and purchases are shown as whole numbers.
        page << "<tr><td>" << world.world << " " << Escaped(world.name) << "</td><td>"
             << SeedList(world.finishedBy) << "</td><td>" << BalanceReportPage::SpreadText(world.minutes, 1)
             << "</td><td>" << BalanceReportPage::SpreadText(world.deaths, 0) << "</td><td>"
             << BalanceReportPage::SpreadText(world.earned, 0) << "</td><td>"
             << BalanceReportPage::SpreadText(world.spent, 0) << "</td><td>"
             << BalanceReportPage::SpreadText(world.upgrades, 0) << "</td><td>"
             << BalanceReportPage::SpreadText(world.hats, 0) << "</td></tr>\n";
    }
    page << "</table>\n";
}

std::string PurchaseText(const AutoplayEvent& purchase) {
    // Every kind other than Hat is worded as a weapon level. An upgrade of Gun to level 3 for 200
    // coins at 90 seconds reads "Gun level 3 (200 coins) at 1.5 min".
    const std::string what = purchase.kind == AutoplayEvent::Kind::Hat
                                 ? "hat " + purchase.name
                                 : purchase.name + " level " + std::to_string(purchase.level);
    return Escaped(what) + " (" + std::to_string(purchase.amount) + " coins) at " +
           Fixed(purchase.time / 60.0, 1) + " min";
}

void WritePurchases(std::ostringstream& page, const World& world, const std::vector<BalanceRun>& runs) {
    page << "<ul>\n";
    for (const BalanceRun& run : runs) {
        for (const BalanceRun::WorldPlay& play : run.worlds) {
            // A seed that never entered this world gets no entry in the list.
            if (play.world != world.world)
                continue;
            page << "<li>seed " << run.seed;
            // An unfinished play still lists its purchases, though its figures stay out of the
            // spreads, so the entry says where it stopped.
            if (!play.finished)
                page << " (did not finish; nothing happened after " << Fixed(play.minutes(), 1) << " min)";
            page << ": ";
            std::string list;
            for (const AutoplayEvent& purchase : play.purchases)
                list += (list.empty() ? "" : ", ") + PurchaseText(purchase);
            // The purchases are already escaped by PurchaseText; escaping the list again would
            // show the entities as text.
            page << (list.empty() ? "nothing bought" : list) << "</li>\n";
        }
    }
    page << "</ul>\n";
}

void WriteWorld(std::ostringstream& page, const World& world, const std::vector<BalanceRun>& runs) {
    page << "<h2>World " << world.world << ": " << Escaped(world.name) << "</h2>\n";
    // The two seed lists are separate, so a seed in neither of them did not enter this world.
    page << "<p>Finished by seeds " << SeedList(world.finishedBy) << "; entered and not finished by seeds "
         << SeedList(world.unfinishedBy) << ". Figures are over the seeds that finished it.</p>\n";
    page << Image(BalanceCharts::RoomsFile(world.world), "When each room of " + world.name + " opened");
    page << Image(BalanceCharts::CoinsFile(world.world), "Coins earned and spent in " + world.name);
    page << "<p>Bought:</p>\n";
    WritePurchases(page, world, runs);
}

}  // namespace

std::string BalanceReportPage::SpreadText(const Spread& spread, int decimals) {
    // With no seeds behind it a spread has no least, median or greatest to show, so a dash stands
    // in for misleading zeros.
    if (spread.count == 0)
        return "-";
    // Values of 3, 4.5 and 7 with one decimal read "3.0 / 4.5 / 7.0", the order that the page's
    // introduction explains.
    return Fixed(spread.min, decimals) + " / " + Fixed(spread.median, decimals) + " / " +
           Fixed(spread.max, decimals);
}

std::string BalanceReportPage::Html(const Setting& setting, const BalanceSummary& summary,
                                    const std::vector<BalanceRun>& runs,
                                    const std::vector<MissingSeed>& missing) {
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Brickhaul balance</title>\n"
            "<style>body{font-family:sans-serif;max-width:760px;margin:auto}table{border-collapse:collapse}"
            "td,th{border:1px solid #ccc;padding:3px 6px;font-size:13px}img{display:block;margin:8px 0}"
            "</style></head><body>\n<h1>Brickhaul balance</h1>\n";
    // The content text comes from the caller's setting, so it is escaped like the names.
    page << "<p>The autoplay bot played " << Escaped(setting.content) << " from a fresh save with seeds 1 to "
         << setting.seeds << ", until the game came back to world 1 or " << Fixed(setting.minutes, 0)
         << " simulated minutes had passed. Figures read least / median / greatest over the seeds.</p>\n";
    // Missing seeds are named before any figures, so a reader knows which runs the spreads leave
    // out.
    if (missing.empty()) {
        page << "<p>Every seed's run is in the report.</p>\n";
    } else {
        page << "<p><b>Missing seeds:</b></p>\n<ul>\n";
        for (const MissingSeed& seed : missing)
            page << "<li>seed " << seed.seed << ": " << Escaped(seed.reason) << "</li>\n";
        page << "</ul>\n";
    }
    WriteOverview(page, summary);
    page << Image(BalanceCharts::kMinutes, "Minutes per world")
         << Image(BalanceCharts::kDeaths, "Deaths per world")
         << Image(BalanceCharts::kCoins, "Coins per world");
    // The sections follow the order of the rows in the overview table, as both walk
    // summary.worlds.
    for (const World& world : summary.worlds)
        WriteWorld(page, world, runs);
    page << "</body></html>\n";
    return page.str();
}
