#pragma once

#include <glm/vec3.hpp>

#include "platform/objects/Component.h"
#include "platform/objects/LayerMask.h"

class Turret;

// Enrages its turret when the living character comes within the rage radius and in sight, and calms it
// when the character is too far, dead or hidden behind something. It looks every `rageUpdateDelay`
// seconds, along a ray of kSightLength units: a character further away is never seen, but a ray that
// hits nothing does not calm a raged turret either.
class TurretRaging : public Component {
  public:
    static constexpr float kSightLength = 10.0f;
    static constexpr float kSightHeight = 0.5f;  // the ray runs this far above both feet

    LayerMask rayLayer;  // what the sight ray can hit: the character and what hides it
    float rageUpdateDelay = 0.2f;
    float rageUpdateTimer = 0.0f;
    Turret* turret = nullptr;

    void BecomeRaged();
    void UpdateIsRaged();

    void Awake() override;
    void Update() override { UpdateIsRaged(); }
    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }

  private:
    enum class Sight { Nothing, Player, Blocked };

    Sight Look(const glm::vec3& playerPosition) const;
};
