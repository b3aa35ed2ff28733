/*
 * Turns play and stop calls into device commands while tracking each sound's end time itself,
 * since nothing comes back from the mixer. Play and PlayOneShot both check CanStart and go through
 * Start, which submits the command, logs the sound and returns its end time; isPlaying compares
 * those times with the listener's clock. As that clock stands still during a pause, a sound held
 * by the pause still counts as playing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCommand.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/objects/Scene.h"
#include "platform/time/Time.h"

// Ids start at 1 and differ per source; the mixer finds a source's voices by them.
AudioSource::AudioSource() : id_(++lastId_) {}

void AudioSource::Play() {
    const float playPitch = AudioCommand::PlayablePitch(pitch);
    if (!CanStart(clip, playPitch))
        return;
    const double endsAt = Start(*clip, volume, playPitch, true, loop);
    // An infinite end keeps a looping sound playing until Stop or another Play overwrites it.
    mainEndsAt_ = loop ? std::numeric_limits<double>::infinity() : endsAt;
}

void AudioSource::Stop() {
    if (!isPlaying())
        return;
    mainEndsAt_ = kNever;
    oneShotsEndAt_.clear();
    AudioDevice::Submit({.kind = AudioCommand::Kind::StopSource, .sourceId = id_});
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    const float playPitch = AudioCommand::PlayablePitch(pitch);
    if (!CanStart(oneShotClip, playPitch))
        return;
    const double now = AudioListener::time();
    // Finished one-shots are dropped here, so the list does not grow with every sound played.
    std::erase_if(oneShotsEndAt_, [now](double endsAt) { return endsAt <= now; });
    oneShotsEndAt_.push_back(Start(*oneShotClip, volume * volumeScale, playPitch, false, false));
}

bool AudioSource::isPlaying() const {
    const double now = AudioListener::time();
    return mainEndsAt_ > now || std::any_of(oneShotsEndAt_.begin(), oneShotsEndAt_.end(),
                                            [now](double endsAt) { return endsAt > now; });
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanStart(const AudioClip* sound, float playPitch) const {
    return sound && sound->samples() > 0 && playPitch > 0.0f && !AudioListener::pause && isActiveAndEnabled();
}

double AudioSource::Start(const AudioClip& sound, float gain, float playPitch, bool asMain, bool looping) {
    const float playGain = AudioCommand::PlayableGain(gain);
    AudioDevice::Submit({.kind = AudioCommand::Kind::Start,
                         .sourceId = id_,
                         .replacesMain = asMain,
                         .clip = &sound,
                         .gain = playGain,
                         .pitch = playPitch,
                         .loop = looping});
    gameObject->scene().service<AudioPlayLog>().Add(
        {.clip = sound.name(), .volume = playGain, .pitch = playPitch, .frame = Time::frameCount()});
    // 24000 samples at 48000 Hz and pitch 2 last 0.25 s.
    const double seconds = sound.samples() / (static_cast<double>(sound.frequency()) * playPitch);
    return AudioListener::time() + seconds;
}
