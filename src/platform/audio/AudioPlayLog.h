#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// The scene's record of the sounds that started, newest last, so that tests and headless runs can see
// what the player would have heard. A scene service: `scene.service<AudioPlayLog>()`. Only the latest
// kCapacity entries are kept.
class AudioPlayLog {
  public:
    struct Entry {
        std::string clip;
        float volume = 0.0f;  // the gain the sound played at
        float pitch = 0.0f;
        int64_t frame = 0;
    };

    static constexpr size_t kCapacity = 1024;

    void Add(Entry entry);
    const std::deque<Entry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::deque<Entry> entries_;
};
