#pragma once

#include <string>

#include "platform/objects/Component.h"

class Health;
class TurretSettings;

// A fixed enemy gun: the hub its raging, turning, shooting and animation parts read, and what is kept of
// it. Destroyed, it drops its loot and saves its `key` as 1, so that it stays away at every later start.
class Turret : public Component {
  public:
    enum class RageState { Normal = 0, Raged = 1 };

    std::string key;
    TurretSettings* turretSettings = nullptr;  // its own, found at start-up
    Transform* colliderTransform = nullptr;    // its hit collider, as the radar lists it
    Transform* lootDropTransform = nullptr;
    RageState rageState = RageState::Normal;
    bool isKilled = false;

    void LoadKilled();
    void OnBecomeRaged();
    void OnStopRaged();
    // The destruction step, bound to its Health's death list.
    void OnKill();
    bool isRaged() const { return rageState == RageState::Raged; }

    void Awake() override;
    void Start() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    // A destroyed turret hides; a standing one is at full health.
    void SetActiveOnStart();
    void LeaveTheRadar();
    void PlayDeathParticle();
};
