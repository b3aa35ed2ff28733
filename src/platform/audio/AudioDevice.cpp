/*
 * Owns the one SDL output device and the mixer that fills it. Open creates the mixer, hands SDL
 * its address, copies the listener's pause state and starts playback; from then on SDL's audio
 * thread calls MixCallback. Submit and SetPaused forward to the mixer and do nothing while no
 * device is open.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <span>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"

namespace {

constexpr int kFrequency = 48000;
constexpr int kChannels = 2;
constexpr int kFramesPerCallback = 512;

struct OpenDevice {
    SDL_AudioDeviceID id = 0;
    std::unique_ptr<AudioMixer> mixer;
};

OpenDevice device;

void MixCallback(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // SDL gives the size in bytes: 512 stereo float frames are 4096 bytes, so the span holds 1024
    // floats.
    const std::span<float> output(reinterpret_cast<float*>(stream),
                                  static_cast<size_t>(bytes) / sizeof(float));
    mixer->Mix(output, kChannels);
}

}  // namespace

bool AudioDevice::Open() {
    if (isOpen())
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "brickhaul: no sound (" << SDL_GetError() << ")\n";
        return false;
    }
    auto mixer = std::make_unique<AudioMixer>(kFrequency);
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kFramesPerCallback;
    wanted.callback = MixCallback;
    wanted.userdata = mixer.get();
    // SDL converts to whatever the hardware needs, so the mixer always sees the format asked for.
    device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device.id == 0) {
        std::cerr << "brickhaul: no sound (" << SDL_GetError() << ")\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens the device paused, so no callback has run yet; a pause set before there was a
    // mixer is carried over here.
    mixer->SetPaused(AudioListener::pause);
    // Moving the unique_ptr leaves the mixer at the same address, so the pointer given to SDL
    // stays valid.
    device.mixer = std::move(mixer);
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void AudioDevice::Close() {
    if (!isOpen())
        return;
    // Closing waits for a running callback, so the mixer can go right after.
    SDL_CloseAudioDevice(device.id);
    device = OpenDevice{};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() {
    return device.id != 0;
}

void AudioDevice::Submit(const AudioCommand& command) {
    if (device.mixer)
        device.mixer->Submit(command);
}

void AudioDevice::SetPaused(bool paused) {
    if (device.mixer)
        device.mixer->SetPaused(paused);
}
