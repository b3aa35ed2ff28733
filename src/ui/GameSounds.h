#pragma once

#include <limits>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class AudioSource;

// The one way game code sounds an event: GameSounds::Play(GameSounds::Sound::RoomOpen). Each sound
// names its synthesised clip and volume in one table; every sound plays as a one-shot of a single
// source on the game's controllers, so the mixer's per-clip cap and limiter keep bursts clean. Without a
// GameSounds in the scene (tests of single parts) nothing plays. The sound setting mutes everything
// through AudioListener's global pause.
class GameSounds : public Component, public SingleInstance<GameSounds> {
  public:
    enum class Sound { Pickup, Coin, PayTick, DropAreaComplete, RoomOpen, Door, Step, Button, Finish };

    // Pick-ups that follow each other within this many seconds form a run: each sounds a semitone above
    // the last, up to an octave.
    static constexpr double kPickupRunSeconds = 0.35;
    static constexpr int kPickupRunSemitones = 12;

    // `pitch` scales the sound's own pitch (1: as synthesised).
    static void Play(Sound sound, float pitch = 1.0f);

    void Awake() override;

  private:
    void PlayOwn(Sound sound, float pitch);
    // The pitch of a pick-up in the current run, which this pick-up joins or starts.
    float NextPickupPitch();

    AudioSource* source_ = nullptr;
    double lastPickupAt_ = -std::numeric_limits<double>::infinity();
    int pickupRun_ = 0;
};
