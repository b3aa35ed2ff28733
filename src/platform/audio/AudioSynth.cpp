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

// asin(sin(phase)) scaled to [-1, 1], drawn as straight lines for a phase in [0, 2 pi).
float Triangle(float phase) {
    const float turn = phase / kTwoPi;
    if (turn < 0.25f)
        return 4.0f * turn;
    if (turn < 0.75f)
        return 2.0f - 4.0f * turn;
    return 4.0f * turn - 4.0f;
}

// How far the low-pass filter moves toward its input per sample for a cutoff of `hz`.
float LowPassStep(float hz) {
    return 1.0f - std::exp(-kTwoPi * hz / AudioSynth::kFrequency);
}

// A value multiplied by the same factor every sample, which is how an exponential glide or decay
// advances; kept in double so that a second of samples does not drift.
class Exponential {
  public:
    Exponential(double start, double factorPerSample) : value_(start), factor_(factorPerSample) {}
    float value() const { return static_cast<float>(value_); }
    void Step() { value_ *= factor_; }

  private:
    double value_;
    double factor_;
};

// The pitch of a layer gliding from startHz to endHz over its duration.
Exponential Glide(const AudioSynth::Layer& layer) {
    const double from = std::max(layer.startHz, 1.0f);
    const double to = std::max(layer.endHz, 1.0f);
    const double samples = std::max(1.0, static_cast<double>(layer.durationSeconds) * AudioSynth::kFrequency);
    return Exponential(from, std::pow(to / from, 1.0 / samples));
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

// Pitch, decay and the noise filter advance by recurrences rather than by pow, exp and asin per
// sample: a clip is made the first time a sound plays, in the middle of a frame.
void AudioSynth::AddLayer(const Layer& layer, uint32_t noiseSeed, std::vector<float>& mix) {
    const auto first = static_cast<size_t>(std::max(0.0f, std::ceil(layer.startSeconds * kFrequency)));
    const auto count = static_cast<size_t>(std::max(0.0f, layer.durationSeconds * kFrequency));
    const size_t end = std::min(mix.size(), first + count);
    constexpr size_t kFilterRefresh = 32;  // samples between updates of the noise filter's cutoff
    NoiseSource noise(noiseSeed);
    Exponential hz = Glide(layer);
    Exponential decay(1.0, std::exp(-static_cast<double>(layer.decayPerSecond) / kFrequency));
    float phase = 0.0f;
    float filtered = 0.0f;
    float filterStep = 0.0f;
    for (size_t i = first; i < end; ++i) {
        const float seconds = static_cast<float>(i - first) / kFrequency;
        float value = 0.0f;
        if (layer.wave == Wave::Noise) {
            // One-pole low-pass: softens white noise into a thump or a hiss below `hz`.
            if ((i - first) % kFilterRefresh == 0)
                filterStep = LowPassStep(hz.value());
            filtered += filterStep * (noise.Next() - filtered);
            value = filtered;
        } else {
            value = layer.wave == Wave::Sine ? std::sin(phase) : Triangle(phase);
            phase += kTwoPi * hz.value() / kFrequency;
            if (phase >= kTwoPi)
                phase -= kTwoPi;
        }
        mix[i] += layer.gain * Edges(layer, seconds) * decay.value() * value;
        hz.Step();
        decay.Step();
    }
}

// The attack and release ramps; 1 between them.
float AudioSynth::Edges(const Layer& layer, float seconds) {
    const float attack = std::max(layer.attackSeconds, kEdgeFadeSeconds);
    const float release = std::max(layer.releaseSeconds, kEdgeFadeSeconds);
    const float remaining = layer.durationSeconds - seconds;
    if (seconds >= attack && remaining >= release)
        return 1.0f;
    return SmoothRamp(seconds / attack) * SmoothRamp(remaining / release);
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
