// Key writes per second of the save store with its one commit per frame, beside a plain-file store that
// rewrites its whole file: once per frame, and once per change (what saving every change as it happens
// costs such a store). Each frame writes 100 keys; the argument is how many keys the store holds (a real
// save holds hundreds).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace {

constexpr int kKeysPerFrame = 100;

// A folder under /tmp for one benchmark run.
std::string MakeTempDirectory() {
    char pattern[] = "/tmp/brickhaul-bench-store-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// Keys shaped like the game's own ("<world>_Room_<n>_isOpen").
std::vector<std::string> StoreKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("World_" + std::to_string(i % 5) + "_Room_" + std::to_string(i) + "_isOpen");
    }
    return keys;
}

// The value of key `index` in `frame`; each frame changes the keys it writes.
int32_t KeyValue(int32_t frame, int index) {
    return frame + index;
}

void StoreCommitPerFrame(benchmark::State& state) {
    const std::string directory = MakeTempDirectory();
    const std::vector<std::string> keys = StoreKeys(static_cast<int>(state.range(0)));
    PreferenceStore::Open(directory + "/save.db");
    for (size_t i = 0; i < keys.size(); ++i) {
        PreferenceStore::SetInt(keys[i], 0);
    }
    PreferenceStore::CommitFrame();
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kKeysPerFrame; ++i) {
            PreferenceStore::SetInt(keys[i], KeyValue(frame, i));
        }
        if (!PreferenceStore::CommitFrame()) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
    PreferenceStore::Close();
    std::filesystem::remove_all(directory);
}

// Writes every key as a JSON object to a temporary file, optionally syncs it, and renames it over the
// old file: what a plain-file store has to do each time to never leave a half-written file behind.
void RewriteFile(const std::string& path, const std::vector<std::string>& keys, int32_t frame, bool sync) {
    std::string text = "{\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        const int32_t value = static_cast<int>(i) < kKeysPerFrame ? KeyValue(frame, static_cast<int>(i)) : 0;
        text += "  \"" + keys[i] + "\": " + std::to_string(value) + (i + 1 < keys.size() ? ",\n" : "\n");
    }
    text += "}\n";
    const std::string temporary = path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   (!sync || fsync(fd) == 0);
    if (fd >= 0) {
        close(fd);
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::perror("rewrite");
        std::exit(1);
    }
}

void RewriteWholeFilePerFrame(benchmark::State& state) {
    const std::string directory = MakeTempDirectory();
    const std::vector<std::string> keys = StoreKeys(static_cast<int>(state.range(0)));
    const bool sync = state.range(1) != 0;
    int32_t frame = 0;
    for (auto _ : state) {
        RewriteFile(directory + "/save.json", keys, ++frame, sync);
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
    std::filesystem::remove_all(directory);
}

// A plain-file store that saves each change as it happens rewrites the whole file for every key write.
void RewriteWholeFilePerKeyWrite(benchmark::State& state) {
    const std::string directory = MakeTempDirectory();
    const std::vector<std::string> keys = StoreKeys(static_cast<int>(state.range(0)));
    int32_t write = 0;
    for (auto _ : state) {
        RewriteFile(directory + "/save.json", keys, ++write, true);
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(directory);
}

}  // namespace

BENCHMARK(StoreCommitPerFrame)->ArgName("storeKeys")->Arg(100)->Arg(1000)->UseRealTime();
BENCHMARK(RewriteWholeFilePerFrame)
    ->ArgNames({"storeKeys", "fsync"})
    ->ArgsProduct({{100, 1000}, {1, 0}})
    ->UseRealTime();
BENCHMARK(RewriteWholeFilePerKeyWrite)->ArgName("storeKeys")->Arg(100)->Arg(1000)->UseRealTime();
