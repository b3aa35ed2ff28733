#pragma once

#include <span>
#include <string_view>

#include "platform/audio/AudioClip.h"

// The game's sound effects, synthesised by code (no sound files), each the first time it is asked for or
// all together on a worker once StartMaking is called:
// "shot", the weapons' "pistolShot", "smgShot", "rifleShot" and "shotgunShot", "impact", "hit",
// "pickup", "coin", "roomOpen", "step", "button", "payTick", "dropComplete", "door" and "finish". The
// clips live until the program ends, so sources may keep pointers to them.
class AudioClips {
  public:
    // The clip with this name, or nullptr.
    static const AudioClip* Get(std::string_view name);
    // Renders every clip on a worker thread from now on, where there are threads, so that Get finds them
    // made instead of synthesising one in the middle of a frame.
    static void StartMaking();
    // Whether a clip has this name, without synthesising it.
    static bool Has(std::string_view name);
    static std::span<const AudioClip> All();
};
