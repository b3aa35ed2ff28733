#pragma once

#include <cstdint>

class AudioClip;

// One request from the game to the mixer: start a sound, or end every sound of a source.
struct AudioCommand {
    enum class Kind { Start, StopSource };

    // The fastest a sound plays; higher pitches count as this.
    static constexpr float kMaxPitch = 3.0f;

    Kind kind = Kind::Start;
    uint32_t sourceId = 0;
    // Start: the source's main sound, which replaces the main sound it had; one-shots only add.
    bool replacesMain = false;
    const AudioClip* clip = nullptr;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    // The pitch a sound plays at: 0 when it cannot play (0, negative or not a number), else at most
    // kMaxPitch.
    static float PlayablePitch(float pitch);
    // The gain a sound plays at: in [0, 1], 0 for a value that is not a number.
    static float PlayableGain(float gain);
};
