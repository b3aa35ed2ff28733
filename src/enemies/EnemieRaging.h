#pragma once

#include <cstdint>

#include "platform/navigation/NavMeshPath.h"
#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/LayerMask.h"

class Enemie;
class EnemyHitable;

// Decides an enemy's rage: a shot enrages it at once; otherwise, every `rageUpdateDelay` seconds, the
// player enrages it by coming within `rageRadius` in a straight line and by path while in sight of its
// chest, and calms it by getting too far away, escaping into a safe room or dying. Nothing enrages an
// enemy by proximity while the player stands in a safe room.
class EnemieRaging : public Component {
  public:
    static constexpr float kEyeHeight = 0.5f;  // the sight ray runs this high above both feet
    static constexpr float kSightDistance = 10.0f;

    LayerMask rayLayer = LayerMask::GetMask({"Player", "Obstacle"});  // what the sight ray can hit
    float rageUpdateDelay = 0.2f;
    float rageUpdateTimer = 0.0f;
    NavMeshPath path;
    EnemyHitable* enemyHitable = nullptr;
    Enemie* enemie = nullptr;

    void UpdateIsRaged();
    void BecomeRaged();

    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
    void Awake() override;
    void Update() override;

  private:
    void EnemyHitable_onGetHit();
    bool ShouldCalmDown(const glm::vec3& playerPosition) const;
    bool NoticesPlayer(const glm::vec3& playerPosition);
    bool SeesPlayer(const glm::vec3& playerPosition) const;
    static bool IsPlayerOutOfReach();
};
