/*
 * Builds clips from float samples or 16-bit PCM and works out their playing time. Both ways of
 * making a clip go through the constructor, so its rule for unusable rates covers them both.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(std::max(frequency, 0)), data_(std::move(samples)) {
    // A negative rate has already been raised to 0, so this one test catches both cases and a clip
    // with samples has a positive rate.
    if (frequency_ == 0)
        data_.clear();
}

AudioClip AudioClip::FromPcm16(std::string name, int frequency, std::span<const int16_t> pcm) {
    std::vector<float> samples(pcm.size());
    // Dividing by 32768 maps -32768 to exactly -1, 16384 to 0.5 and 32767 to just under 1.
    std::transform(pcm.begin(), pcm.end(), samples.begin(),
                   [](int16_t value) { return static_cast<float>(value) / 32768.0f; });
    return AudioClip(std::move(name), frequency, std::move(samples));
}

float AudioClip::length() const {
    // 22050 samples at 44100 per second last 0.5 seconds. The test avoids dividing by a rate of 0.
    return frequency_ > 0 ? static_cast<float>(data_.size()) / static_cast<float>(frequency_) : 0.0f;
}
