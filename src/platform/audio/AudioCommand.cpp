/*
 * Limits pitch and gain with comparisons that a NaN fails, so it becomes 0.
 */
#include "platform/audio/AudioCommand.h"

#include <algorithm>

float AudioCommand::PlayablePitch(float pitch) {
    return pitch > 0.0f ? std::min(pitch, kMaxPitch) : 0.0f;
}

float AudioCommand::PlayableGain(float gain) {
    return gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;
}
