#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/objects/Component.h"

class AudioClip;

// Plays clips for its object: one main sound (Play, Stop) and any number of overlapping one-shots.
// Volume, pitch and loop are taken when a sound starts. A source keeps time for its sounds by itself,
// on the listener's clock, so isPlaying reads the same whether a device is open or not.
//
// Nothing starts while the source is hidden or disabled, while audio is paused, without a clip, with
// an empty clip or at a pitch of 0 or less; hiding the source ends its sounds. Every sound that starts
// is noted in the scene's AudioPlayLog.
class AudioSource : public Component {
  public:
    AudioSource();

    const AudioClip* clip = nullptr;
    // 0 to 1.
    float volume = 1.0f;
    // Speed and pitch together: 2 plays an octave up in half the time; at most AudioCommand::kMaxPitch.
    float pitch = 1.0f;
    bool loop = false;
    // Plays `clip` each time the source becomes enabled.
    bool playOnAwake = true;

    // Starts the main sound from the beginning, replacing the one playing.
    void Play();
    // Ends the main sound and the one-shots.
    void Stop();
    // Plays `oneShotClip` once at volume * volumeScale, over whatever is playing.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1.0f);
    // True while the main sound or a one-shot is still sounding (a looping main sound until Stop).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    bool CanStart(const AudioClip* sound, float playPitch) const;
    // Hands the sound to the device and notes it; returns when it ends on the listener's clock.
    double Start(const AudioClip& sound, float gain, float playPitch, bool asMain, bool looping);

    uint32_t id_;
    double mainEndsAt_ = kNever;
    std::vector<double> oneShotsEndAt_;

    static inline uint32_t lastId_ = 0;
};
