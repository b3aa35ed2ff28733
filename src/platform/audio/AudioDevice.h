#pragma once

#include "platform/audio/AudioCommand.h"

// The sound output of the window runner: an SDL audio device fed by an AudioMixer on SDL's audio
// thread. Headless runs never open it; then every command is ignored, and the sources still keep time
// by themselves, so the game behaves the same with and without sound.
class AudioDevice {
  public:
    // Opens the default output (48 kHz float stereo, or what the device offers). False, with a line on
    // stderr, when there is none: the game then plays silently. Opening an open device does nothing.
    static bool Open();
    // Closes the device; call it before SDL shuts down. Closing a closed device does nothing.
    static void Close();
    static bool isOpen();

    // Hands a command to the mixer (game thread only).
    static void Submit(const AudioCommand& command);
    static void SetPaused(bool paused);
};
