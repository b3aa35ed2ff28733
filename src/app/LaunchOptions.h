#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::string savePath;  // empty: the default save in the user's data directory
    bool stats = false;
};
