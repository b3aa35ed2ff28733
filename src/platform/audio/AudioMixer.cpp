/*
 * Turns queued commands into voices and sums the voices into one signal. Mix first drains the
 * queue, then, unless paused, lets the busy voices add themselves to the first channel of each
 * frame, and lastly limits that sum and copies it across the frame's channels. Voices and limiter
 * state are touched only from within Mix, so they need no lock; the command ring and the pause
 * flag are what cross threads.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

// The clip's value between samples, by straight-line blend; past the end it fades to silence, or wraps
// to the start for a looping sound.
float SampleAt(std::span<const float> data, double position, bool loop) {
    // Needs a position below data.size(), which Start and AddVoice keep. Position 2.25 gives index
    // 2 and blend 0.25: three quarters of sample 2 plus a quarter of sample 3.
    const auto index = static_cast<size_t>(position);
    const auto blend = static_cast<float>(position - static_cast<double>(index));
    const float next = index + 1 < data.size() ? data[index + 1] : (loop ? data[0] : 0.0f);
    return data[index] + (next - data[index]) * blend;
}

}  // namespace

AudioMixer::AudioMixer(int outputFrequency)
    : outputFrequency_(std::max(outputFrequency, 1)),
      limiterRecovery_(1.0f -
                       std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(outputFrequency_)))) {}

bool AudioMixer::Submit(const AudioCommand& command) {
    return commands_.Push(command);
}

void AudioMixer::Mix(std::span<float> output, int channels) {
    channels = std::max(channels, 1);
    // Commands are applied even while paused, so the ring keeps draining and a stop takes effect
    // before sound resumes.
    ApplyCommands();
    std::fill(output.begin(), output.end(), 0.0f);
    if (paused_.load(std::memory_order_relaxed))
        return;
    for (Voice& voice : voices_) {
        if (voice.clip)
            AddVoice(voice, output, channels);
    }
    for (size_t first = 0; first + channels <= output.size(); first += channels) {
        const float mixed = std::clamp(Limited(output[first]), -1.0f, 1.0f);
        std::fill_n(output.begin() + static_cast<std::ptrdiff_t>(first), channels, mixed);
    }
}

void AudioMixer::ApplyCommands() {
    AudioCommand command;
    while (commands_.Pop(command)) {
        if (command.kind == AudioCommand::Kind::StopSource)
            StopVoices(command.sourceId, false);
        else
            Start(command);
    }
}

void AudioMixer::Start(const AudioCommand& command) {
    const float pitch = AudioCommand::PlayablePitch(command.pitch);
    if (!command.clip || command.clip->samples() == 0 || pitch == 0.0f)
        return;
    // Stopping first frees the old main voice, so the new sound can take it.
    if (command.replacesMain)
        StopVoices(command.sourceId, true);
    // A 24000 Hz clip at pitch 1.5 on a 48000 Hz output steps 0.75 clip samples per frame.
    // Overwriting the whole voice also puts its position back to 0.
    VoiceForNewSound(command.clip) = Voice{
        .clip = command.clip,
        .sourceId = command.sourceId,
        .isMain = command.replacesMain,
        .loop = command.loop,
        .gain = AudioCommand::PlayableGain(command.gain),
        .step = static_cast<double>(pitch) * command.clip->frequency() / outputFrequency_,
        .startOrder = ++startsSoFar_,
    };
}

void AudioMixer::StopVoices(uint32_t sourceId, bool mainOnly) {
    for (Voice& voice : voices_) {
        if (voice.clip && voice.sourceId == sourceId && (voice.isMain || !mainOnly))
            voice = Voice{};
    }
}

AudioMixer::Voice& AudioMixer::VoiceForNewSound(const AudioClip* clip) {
    auto older = [](const Voice& a, const Voice& b) { return a.startOrder < b.startOrder; };
    auto playsClip = [clip](const Voice& voice) { return voice.clip == clip; };
    if (std::count_if(voices_.begin(), voices_.end(), playsClip) >= kVoicesPerClip) {
        Voice* oldest = nullptr;
        for (Voice& voice : voices_) {
            if (playsClip(voice) && (!oldest || older(voice, *oldest)))
                oldest = &voice;
        }
        return *oldest;
    }
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.clip; });
    if (free != voices_.end())
        return *free;
    return *std::min_element(voices_.begin(), voices_.end(), older);
}

float AudioMixer::Limited(float sample) {
    const float magnitude = std::abs(sample);
    // A sample of 2.0 at gain 1 sets the gain to 0.5 and leaves at 1.0; the gain then climbs back
    // by a fixed share of the gap per frame, about 63% of it in 0.15 s.
    if (magnitude * limiterGain_ > 1.0f)
        limiterGain_ = 1.0f / magnitude;
    const float limited = sample * limiterGain_;
    limiterGain_ += (1.0f - limiterGain_) * limiterRecovery_;
    return limited;
}

void AudioMixer::AddVoice(Voice& voice, std::span<float> output, int channels) {
    const std::span<const float> data = voice.clip->data();
    const auto length = static_cast<double>(data.size());
    for (size_t first = 0; first + channels <= output.size(); first += channels) {
        output[first] += voice.gain * SampleAt(data, voice.position, voice.loop);
        voice.position += voice.step;
        if (voice.position < length)
            continue;
        if (!voice.loop) {
            voice = Voice{};
            return;
        }
        // Keeps the overshoot so the loop stays in time: with length 100, position 100.5 continues
        // at 0.5. fmod also covers a step longer than the clip.
        voice.position = std::fmod(voice.position, length);
    }
}
