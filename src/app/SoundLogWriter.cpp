#include "app/SoundLogWriter.h"

#include <cstdio>

#include "platform/audio/AudioPlayLog.h"
#include "platform/time/Time.h"

SoundLogWriter::SoundLogWriter(const std::string& path) : out_(path) {}

// The log keeps the latest sounds, newest last; this frame's are the ones at its end.
void SoundLogWriter::WriteFrame(const AudioPlayLog& log) {
    const auto& entries = log.entries();
    auto first = entries.end();
    while (first != entries.begin() && std::prev(first)->frame == Time::frameCount())
        --first;
    char line[160];
    for (auto entry = first; entry != entries.end(); ++entry) {
        std::snprintf(line, sizeof line, "%.3f %s volume=%.2f pitch=%.3f\n", Time::unscaledTimeAsDouble(),
                      entry->clip.c_str(), entry->volume, entry->pitch);
        out_ << line;
    }
}
