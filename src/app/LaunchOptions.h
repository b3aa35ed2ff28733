#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenshotDrag.h"

struct ContentPackage;

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::string savePath;  // empty: the default save in the user's data directory
    bool stats = false;
    // A bot plays through the joystick, as a person would (AutoplayBot).
    bool autoplay = false;
    // --screenshot FILE: run the window with a fixed step up to `screenshotAt` seconds (2 when not
    // given), then write that frame; `drags` hold the pointer meanwhile, one after another (the pointer
    // lifts between two drags that do not touch).
    std::string screenshotPath;
    std::optional<double> screenshotAt;
    std::vector<ScreenshotDrag> drags;
    std::string contentDir;    // empty: the content embedded in the binary
    std::string soundLogPath;  // --sound-log FILE: every sound played, a line each
    std::string eventLogPath;  // --event-log FILE: the autoplay run's events, a JSON line each
    bool untilWrap = false;    // headless autoplay ends once the game has started over at world 1
    // The content to play, loaded by main() from contentDir before a run; empty plays the embedded one.
    std::shared_ptr<const ContentPackage> content;
    // Waits for the proofs that the content's worlds can be won, which run while a headless run builds
    // its scene; false once their problems are printed. Empty: the content was proved before the run.
    std::function<bool()> contentProved;
    // When the program started, so that --stats counts the content's reading in the start-up.
    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();
};
