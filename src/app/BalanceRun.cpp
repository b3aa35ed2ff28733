/*
 * Rebuilds a run from its log, which holds one JSON event per line. FromLog parses the lines and
 * passes the events to FromEvents, which hands world changes to Enter and the rest to Note. Both
 * work on the last element of worlds, so the events must come in the order they happened.
 */
#include "app/BalanceRun.h"

BalanceRun BalanceRun::FromEvents(int seed, const std::vector<AutoplayEvent>& events) {
    BalanceRun run;
    run.seed = seed;
    for (const AutoplayEvent& event : events) {
        // What follows a wrap belongs to a second playthrough and would otherwise be added to the
        // last world's figures.
        if (run.wrapped)
            break;
        // Events before the first world have no record to go into and are dropped; Note relies on
        // worlds not being empty.
        if (event.kind == AutoplayEvent::Kind::World)
            run.Enter(event);
        else if (!run.worlds.empty())
            run.Note(event);
    }
    return run;
}

BalanceRun BalanceRun::FromLog(int seed, std::istream& log) {
    std::vector<AutoplayEvent> events;
    int skipped = 0;
    for (std::string line; std::getline(log, line);) {
        if (auto event = AutoplayEvent::FromJsonLine(line))
            events.push_back(std::move(*event));
        else
            ++skipped;
    }
    BalanceRun run = FromEvents(seed, events);
    run.skippedLines = skipped;
    return run;
}

// Entering a world ends the one before, finished; a world numbered no higher than that one means the
// game started over.
void BalanceRun::Enter(const AutoplayEvent& event) {
    // The end and the finished flag are set before the wrap test, so the final world counts as
    // finished too: after worlds 1, 2, 3 another 1 closes world 3 and adds nothing.
    if (!worlds.empty()) {
        WorldPlay& last = worlds.back();
        last.end = event.time;
        last.finished = true;
        if (event.world <= last.world) {
            wrapped = true;
            return;
        }
    }
    // With end equal to start, a world without further events lasts 0 minutes.
    worlds.push_back({.world = event.world, .name = event.name, .start = event.time, .end = event.time});
}

void BalanceRun::Note(const AutoplayEvent& event) {
    WorldPlay& play = worlds.back();
    play.end = event.time;
    const double sinceStart = event.time - play.start;
    switch (event.kind) {
        case AutoplayEvent::Kind::Room:
            play.roomOpenings.emplace_back(event.name, sinceStart);
            break;
        case AutoplayEvent::Kind::Death:
            ++play.deaths;
            break;
        case AutoplayEvent::Kind::Earn:
            // Each point holds running totals: earning 5 at 2 s and spending 3 at 4 s gives {2, 5,
            // 0} and {4, 5, 3}.
            play.earned += event.amount;
            play.coins.push_back({sinceStart, play.earned, play.spent});
            break;
        case AutoplayEvent::Kind::Spend:
            play.spent += event.amount;
            play.coins.push_back({sinceStart, play.earned, play.spent});
            break;
        case AutoplayEvent::Kind::Upgrade:
        case AutoplayEvent::Kind::Hat: {
            AutoplayEvent purchase = event;
            purchase.time = sinceStart;
            play.purchases.push_back(std::move(purchase));
            break;
        }
        // FromEvents sends these to Enter; the case only completes the switch.
        case AutoplayEvent::Kind::World:
            break;
    }
}
