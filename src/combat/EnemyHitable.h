#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/Notification.h"

class AudioSource;
class Enemie;
class EnemieAnims;
class Health;

// The target side of a hit on an enemy or a turret: the point that aims and bullets go for, the impact
// sound, the enemy's short hit reaction, and the hit passed on (`onGetHitBoundEvent`, which the scene
// builder binds to the target's Health). A hit on a target whose Health is dead does nothing.
class EnemyHitable : public Component {
  public:
    static constexpr int kHitAnimLayer = 3;

    float hitTime = 0.0f;  // seconds of hit reaction; 0 or less: none (turrets)
    float hitTransitionDuration = 0.1f;
    float hitAnimTimeOffset = 0.0f;
    std::string hitAnimName;
    Transform* hitTransform = nullptr;         // aim point of the radar, the shooter and damage numbers
    AudioSource* impactAudioSource = nullptr;  // optional: plays its clip once per hit
    // Filled by the scene builder; called with the damage of every hit.
    EventList<int32_t> onGetHitBoundEvent;
    bool onHit = false;  // a hit reaction is running
    float hitCD = 0.0f;  // seconds left of it
    // Raised on every hit, before the damage is passed on (an enemy's rage listens).
    Notification<> onGetHit;

    void GetHit(int32_t damage);

    void Awake() override;
    void Update() override;

  private:
    void StartHitReaction();
    void EndHitReaction();
    Health* health_ = nullptr;  // on the same object, found at start-up
    // On the same object, found at start-up; a turret has neither.
    Enemie* enemie_ = nullptr;
    EnemieAnims* enemieAnims_ = nullptr;
};
