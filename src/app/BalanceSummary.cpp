/*
 * Regroups the runs by world and reduces each figure to a Spread. Of calls WorldOf once per world
 * name; WorldOf collects pointers to the finished plays, from which SpreadOf and RoomsOf draw
 * their values. The pointers lead into the caller's runs, so these must not change while a world
 * is being worked out.
 */
#include "app/BalanceSummary.h"

#include <algorithm>
#include <functional>

namespace {

using WorldPlay = BalanceRun::WorldPlay;

Spread SpreadOf(const std::vector<const WorldPlay*>& plays,
                const std::function<double(const WorldPlay&)>& figure) {
    std::vector<double> values;
    for (const WorldPlay* play : plays)
        values.push_back(figure(*play));
    return Spread::Of(std::move(values));
}

// Upgrades and hats share the one purchases list, so they are told apart by kind here.
double CountOf(const WorldPlay& play, AutoplayEvent::Kind kind) {
    return static_cast<double>(
        std::count_if(play.purchases.begin(), play.purchases.end(),
                      [kind](const AutoplayEvent& bought) { return bought.kind == kind; }));
}

// The first pass fixes the order of the rooms, the second gathers their times. Plays are visited
// in the order of the runs, not by clock time: if the first run opened A and C and the second A
// and B, the result is A, C, B. A room that only some plays opened gets a spread over fewer
// values.
std::vector<BalanceSummary::Room> RoomsOf(const std::vector<const WorldPlay*>& plays) {
    std::vector<std::string> names;
    for (const WorldPlay* play : plays)
        for (const auto& [room, time] : play->roomOpenings)
            if (std::find(names.begin(), names.end(), room) == names.end())
                names.push_back(room);
    std::vector<BalanceSummary::Room> rooms;
    for (const std::string& name : names) {
        std::vector<double> minutes;
        for (const WorldPlay* play : plays)
            for (const auto& [room, time] : play->roomOpenings)
                if (room == name)
                    minutes.push_back(time / 60.0);
        rooms.push_back({name, Spread::Of(std::move(minutes))});
    }
    return rooms;
}

BalanceSummary::World WorldOf(const std::vector<BalanceRun>& runs, int32_t number, const std::string& name) {
    BalanceSummary::World world{.world = number, .name = name};
    std::vector<const WorldPlay*> finished;
    for (const BalanceRun& run : runs) {
        for (const WorldPlay& play : run.worlds) {
            if (play.world != number)
                continue;
            (play.finished ? world.finishedBy : world.unfinishedBy).push_back(run.seed);
            // The end of an unfinished play is just its last event, so its minutes and totals
            // would pull the spreads down; only its seed is kept.
            if (play.finished)
                finished.push_back(&play);
        }
    }
    // If nobody finished the world, each spread is built from an empty list.
    world.minutes = SpreadOf(finished, [](const WorldPlay& play) { return play.minutes(); });
    world.deaths = SpreadOf(finished, [](const WorldPlay& play) { return play.deaths; });
    world.earned = SpreadOf(finished, [](const WorldPlay& play) { return static_cast<double>(play.earned); });
    world.spent = SpreadOf(finished, [](const WorldPlay& play) { return static_cast<double>(play.spent); });
    world.upgrades =
        SpreadOf(finished, [](const WorldPlay& play) { return CountOf(play, AutoplayEvent::Kind::Upgrade); });
    world.hats =
        SpreadOf(finished, [](const WorldPlay& play) { return CountOf(play, AutoplayEvent::Kind::Hat); });
    world.rooms = RoomsOf(finished);
    return world;
}

}  // namespace

BalanceSummary BalanceSummary::Of(const std::vector<BalanceRun>& runs,
                                  const std::vector<std::string>& worldNames) {
    BalanceSummary summary;
    // World numbers start at 1, so the name at index 0 belongs to world 1. A world no run reached
    // still gets its entry.
    for (size_t index = 0; index < worldNames.size(); ++index)
        summary.worlds.push_back(WorldOf(runs, static_cast<int32_t>(index + 1), worldNames[index]));
    return summary;
}
