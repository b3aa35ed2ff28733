#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A mono sound held in memory as float samples in [-1, 1], with the rate it was recorded at (44.1 kHz
// and 48 kHz are usual; any positive rate plays, the mixer resamples). A clip never changes once made,
// so the audio thread may read it while the game runs; it must outlive every sound that plays it.
class AudioClip {
  public:
    // A clip with a rate of 0 or less holds no samples.
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    // Converts signed 16-bit PCM to floats.
    static AudioClip FromPcm16(std::string name, int frequency, std::span<const int16_t> pcm);

    const std::string& name() const { return name_; }
    // Samples per second.
    int frequency() const { return frequency_; }
    // Number of samples.
    int samples() const { return static_cast<int>(data_.size()); }
    // Seconds at normal pitch.
    float length() const;
    std::span<const float> data() const { return data_; }

  private:
    std::string name_;
    int frequency_;
    std::vector<float> data_;
};
