#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

class Enemie;

// A raged enemy's chase: every frame it heads for the player at its follow speed and, once the player is
// within `hitStartRadius` by path and in a straight line, declares that it can attack; while it attacks it
// turns toward the player.
class EnemiePlayerFollower : public Component {
  public:
    // World units around the player searched for a mesh point when the player stands off the mesh.
    static constexpr float kPlayerSampleRadius = 5.0f;

    Enemie* enemie = nullptr;
    bool isFollowing = false;  // raged and out of attack reach

    void UpdatePlayerFollow();
    void UpdateRotation();

    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
    void Awake() override;
    void Update() override;

  private:
    void HeadFor(const glm::vec3& playerPosition);
    bool IsInReach(const glm::vec3& playerPosition) const;
};
