#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "platform/audio/AudioCommand.h"
#include "platform/audio/AudioCommandQueue.h"

class AudioClip;

// The sound mixer behind the audio device. The game thread hands it commands; the audio thread calls
// Mix, which applies them and sums up to kVoiceCount sounds into the output. A new sound takes a free
// voice, or else the one that started longest ago; a clip already sounding kVoicesPerClip times takes
// its own oldest voice instead, so a burst of one sound cannot crowd out the others. A limiter keeps the
// sum within full scale: on a peak the gain drops at once just enough, then recovers over
// kLimiterReleaseSeconds, so a burst of sounds gets quieter instead of clipping. Mix never allocates or
// locks.
class AudioMixer {
  public:
    static constexpr int kVoiceCount = 32;
    static constexpr int kVoicesPerClip = 8;
    static constexpr float kLimiterReleaseSeconds = 0.15f;

    explicit AudioMixer(int outputFrequency);

    // Game thread. False when the hand-over ring is full and the command was dropped.
    bool Submit(const AudioCommand& command);
    // Game thread. While paused the output is silent and voices hold their place.
    void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }

    // Audio thread. Fills interleaved frames of `channels` channels; every channel gets the same mix,
    // clamped to [-1, 1].
    void Mix(std::span<float> output, int channels);

  private:
    struct Voice {
        const AudioClip* clip = nullptr;  // nullptr: the voice is free
        uint32_t sourceId = 0;
        bool isMain = false;
        bool loop = false;
        float gain = 0.0f;
        double position = 0.0;  // in clip samples
        double step = 0.0;      // clip samples per output frame
        uint64_t startOrder = 0;
    };

    void ApplyCommands();
    void Start(const AudioCommand& command);
    void StopVoices(uint32_t sourceId, bool mainOnly);
    Voice& VoiceForNewSound(const AudioClip* clip);
    // The sample scaled by the limiter's gain, which it then lets recover a step.
    float Limited(float sample);
    // Adds the voice into the first channel of each frame; frees the voice when its clip ends.
    static void AddVoice(Voice& voice, std::span<float> output, int channels);

    int outputFrequency_;
    AudioCommandQueue commands_;
    std::atomic<bool> paused_{false};
    std::array<Voice, kVoiceCount> voices_{};
    uint64_t startsSoFar_ = 0;
    float limiterGain_ = 1.0f;
    float limiterRecovery_;  // the share of the way back to full gain made per frame
};
