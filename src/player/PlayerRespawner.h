#pragma once

#include "loot/MinMaxSlider.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"

class NavMeshObstacle;
class ParticleBurst;
class Rigidbody;

// The character's death and return: control goes, the body vanishes in a burst of particles, and after
// `respawnWaitTime` the unseen character glides to the nearest open respawn point, where it reappears
// with full health and control.
class PlayerRespawner : public Component {
  public:
    float respawnWaitTime = 1.5f;
    float transitionSpeed = 0.08f;  // glide seconds per unit of distance
    MinMaxSlider transitionTimeRange{.minVal = 0.6f, .maxVal = 2.5f};
    AnimationCurve transitionCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  // way covered by time
    Transform* respawnParticleSpawnTransform = nullptr;
    ParticleBurst* deathParticleSystem = nullptr;
    EventList<> onRespawn;

    // The death handler, bound to PlayerHealth.onDie. A death while the character is still on its way
    // back is ignored: the return under way already ends with full health.
    void Respawn();
    bool isReturning() const { return returning_; }

    void Start() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    Routine RespawnRoutine();
    // The glide's length in seconds for `distance` units, within transitionTimeRange.
    float GlideTime(float distance) const;
    void SetBodyPhysical(bool physical);
    void PlayDeathParticles();
    void ComeBack();

    Rigidbody* rBody_ = nullptr;
    NavMeshObstacle* obstacle_ = nullptr;
    bool returning_ = false;
};
