#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// Makes the game's sound effects from code: layers of tones and filtered noise, each with a smooth
// attack, an exponential decay and a smooth release, so that no clip starts or stops with a click.
class AudioSynth {
  public:
    enum class Wave { Sine, Triangle, Noise };

    // One layer of a sound. A tone glides from startHz to endHz over its duration (exponentially, as
    // the ear hears pitch); for noise the two values are the gliding cutoff of its low-pass filter.
    struct Layer {
        Wave wave = Wave::Sine;
        float startHz = 440.0f;
        float endHz = 440.0f;
        float startSeconds = 0.0f;
        float durationSeconds = 0.1f;
        // Both ramps last at least kEdgeFadeSeconds.
        float attackSeconds = 0.0f;
        float releaseSeconds = 0.0f;
        // Exponential fall of the level after the attack, per second; 0 holds the level.
        float decayPerSecond = 0.0f;
        float gain = 1.0f;
    };

    static constexpr int kFrequency = 48000;
    static constexpr float kEdgeFadeSeconds = 0.003f;

    // Sums the layers into a clip as long as the last layer lasts, scaled so that its loudest sample
    // sits at `peakDecibels` below full scale.
    static AudioClip Render(std::string name, float peakDecibels, std::span<const Layer> layers);

  private:
    static void AddLayer(const Layer& layer, uint32_t noiseSeed, std::vector<float>& mix);
    static float Edges(const Layer& layer, float seconds);
    static void ScaleToPeak(std::vector<float>& mix, float peakDecibels);
};
