#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A rise from 0 to 1 over `fraction` in [0, 1] with flat ends (half a cosine wave).
float SmoothRamp(float fraction) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(fraction, 0.0f, 1.0f));
}

// Cheap white noise, the same on every run: the game's random generator is left alone, so sounds never
// change the draws that gameplay sees.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_(seed | 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

float Triangle(float phase) {
    return (2.0f / std::numbers::pi_v<float>)*std::asin(std::sin(phase));
}

float GlideHz(const AudioSynth::Layer& layer, float fraction) {
    const float from = std::max(layer.startHz, 1.0f);
    const float to = std::max(layer.endHz, 1.0f);
    return from * std::pow(to / from, fraction);
}

}  // namespace

AudioClip AudioSynth::Render(std::string name, float peakDecibels, std::span<const Layer> layers) {
    float lengthSeconds = 0.0f;
    for (const Layer& layer : layers)
        lengthSeconds = std::max(lengthSeconds, layer.startSeconds + layer.durationSeconds);
    std::vector<float> mix(static_cast<size_t>(std::lround(lengthSeconds * kFrequency)), 0.0f);
    uint32_t noiseSeed = 0x9E3779B9u;
    for (const Layer& layer : layers)
        AddLayer(layer, noiseSeed++, mix);
    ScaleToPeak(mix, peakDecibels);
    return AudioClip(std::move(name), kFrequency, std::move(mix));
}

void AudioSynth::AddLayer(const Layer& layer, uint32_t noiseSeed, std::vector<float>& mix) {
    const auto first = static_cast<size_t>(std::max(0.0f, std::ceil(layer.startSeconds * kFrequency)));
    const auto count = static_cast<size_t>(std::max(0.0f, layer.durationSeconds * kFrequency));
    const size_t end = std::min(mix.size(), first + count);
    NoiseSource noise(noiseSeed);
    float phase = 0.0f;
    float filtered = 0.0f;
    for (size_t i = first; i < end; ++i) {
        const float seconds = static_cast<float>(i - first) / kFrequency;
        const float hz = GlideHz(layer, seconds / layer.durationSeconds);
        float value = 0.0f;
        if (layer.wave == Wave::Noise) {
            // One-pole low-pass: softens white noise into a thump or a hiss below `hz`.
            filtered += (1.0f - std::exp(-kTwoPi * hz / kFrequency)) * (noise.Next() - filtered);
            value = filtered;
        } else {
            value = layer.wave == Wave::Sine ? std::sin(phase) : Triangle(phase);
            phase = std::fmod(phase + kTwoPi * hz / kFrequency, kTwoPi);
        }
        mix[i] += layer.gain * Envelope(layer, seconds) * value;
    }
}

float AudioSynth::Envelope(const Layer& layer, float seconds) {
    const float attack = std::max(layer.attackSeconds, kEdgeFadeSeconds);
    const float release = std::max(layer.releaseSeconds, kEdgeFadeSeconds);
    const float remaining = layer.durationSeconds - seconds;
    return SmoothRamp(seconds / attack) * SmoothRamp(remaining / release) *
           std::exp(-layer.decayPerSecond * seconds);
}

void AudioSynth::ScaleToPeak(std::vector<float>& mix, float peakDecibels) {
    float loudest = 0.0f;
    for (float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0f)
        return;
    const float scale = std::pow(10.0f, peakDecibels / 20.0f) / loudest;
    for (float& sample : mix)
        sample *= scale;
}
