#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/audio/AudioPlayLog.h"
#include "platform/objects/Scene.h"

// What a test scene's sources played, as its AudioPlayLog recorded it.
inline int TimesPlayed(Scene& scene, std::string_view clip) {
    const auto& entries = scene.service<AudioPlayLog>().entries();
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(),
                      [clip](const AudioPlayLog::Entry& entry) { return entry.clip == clip; }));
}

// The pitches the clip played at, oldest first.
inline std::vector<float> PitchesOf(Scene& scene, std::string_view clip) {
    std::vector<float> pitches;
    for (const AudioPlayLog::Entry& entry : scene.service<AudioPlayLog>().entries()) {
        if (entry.clip == clip)
            pitches.push_back(entry.pitch);
    }
    return pitches;
}
