/*
 * Looks up a clip and volume for each sound and plays it on one shared source. Pick-ups and coins
 * also pass through NextPickupPitch, which keeps the time and step of the current run, so both
 * kinds climb together.
 */
#include "ui/GameSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Time.h"

namespace {

struct SoundLook {
    const char* clip;
    float volume;
};

SoundLook LookOf(GameSounds::Sound sound) {
    using Sound = GameSounds::Sound;
    switch (sound) {
        case Sound::Pickup:
            return {"pickup", 0.7f};
        case Sound::Coin:
            return {"coin", 0.6f};
        case Sound::PayTick:
            return {"payTick", 0.8f};
        case Sound::DropAreaComplete:
            return {"dropComplete", 1.0f};
        case Sound::RoomOpen:
            return {"roomOpen", 1.0f};
        case Sound::Door:
            return {"door", 0.8f};
        case Sound::Step:
            return {"step", 0.5f};
        case Sound::Button:
            return {"button", 0.9f};
        case Sound::Finish:
            return {"finish", 1.0f};
    }
    // Reached only by a value outside the enum; zero volume keeps it silent.
    return {"button", 0.0f};
}

bool IsPickup(GameSounds::Sound sound) {
    return sound == GameSounds::Sound::Pickup || sound == GameSounds::Sound::Coin;
}

}  // namespace

void GameSounds::Play(Sound sound, float pitch) {
    if (instance)
        instance->PlayOwn(sound, pitch);
}

void GameSounds::Awake() {
    RegisterInstance();
    source_ = GetComponent<AudioSource>();
    if (!source_)
        source_ = gameObject->AddComponent<AudioSource>();
    source_->playOnAwake = false;
}

void GameSounds::PlayOwn(Sound sound, float pitch) {
    const SoundLook look = LookOf(sound);
    // Written for every sound, since the shared source would otherwise keep the raised pitch of
    // the last pick-up.
    source_->pitch = pitch * (IsPickup(sound) ? NextPickupPitch() : 1.0f);
    source_->PlayOneShot(AudioClips::Get(look.clip), look.volume);
}

float GameSounds::NextPickupPitch() {
    const double now = Time::unscaledTimeAsDouble();
    // The first pick-up measures its gap from minus infinity, so it starts at step 0. The third of
    // a run is at step 2, a pitch of about 1.12; step 12 gives 2.0 and later ones stay there.
    pickupRun_ = now - lastPickupAt_ <= kPickupRunSeconds ? std::min(pickupRun_ + 1, kPickupRunSemitones) : 0;
    lastPickupAt_ = now;
    return std::exp2(static_cast<float>(pickupRun_) / 12.0f);
}
