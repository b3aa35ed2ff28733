#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayEvent.h"

// One seed's autoplay run read back from its event log, cut into the worlds it played: each from the
// moment it was entered to the moment the next one was (a world left that way was finished), until the
// game came round to world 1 again or the run ended.
class BalanceRun {
  public:
    // Coins earned and spent in a world so far, at a moment counted from the world's start.
    struct CoinPoint {
        double time = 0.0;
        uint64_t earned = 0;
        uint64_t spent = 0;
    };

    struct WorldPlay {
        int32_t world = 0;
        std::string name;
        double start = 0.0;  // run seconds
        double end = 0.0;    // the next world's start, or the last event seen
        bool finished = false;
        std::vector<std::pair<std::string, double>> roomOpenings;  // seconds since the world's start
        int deaths = 0;
        uint64_t earned = 0;
        uint64_t spent = 0;
        std::vector<CoinPoint> coins;          // after every change, in order
        std::vector<AutoplayEvent> purchases;  // Upgrade and Hat events, times since the world's start
        double minutes() const { return (end - start) / 60.0; }
    };

    int seed = 0;
    std::vector<WorldPlay> worlds;
    bool wrapped = false;  // the last world was finished and the game started over
    int skippedLines = 0;  // lines that were not events (a run cut off mid-line)

    static BalanceRun FromEvents(int seed, const std::vector<AutoplayEvent>& events);
    static BalanceRun FromLog(int seed, std::istream& log);

  private:
    void Enter(const AutoplayEvent& event);
    void Note(const AutoplayEvent& event);
};
