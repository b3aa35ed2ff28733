#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/objects/Component.h"

// Spins its object at a steady rate: every frame by `dir` x `mul` Euler degrees per second, about the
// world axes or the object's own. Loot objects switch theirs on and off as they drop, lie and fly.
class Rotator : public Component {
  public:
    enum class Space { World, Self };

    glm::vec3 dir{0.0f};  // Euler degrees per second before `mul`
    Space space = Space::Self;
    float mul = 1.0f;
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation at start-up

    void Start() override;
    void Update() override;
    // Turns the object back to the rotation it had at start-up.
    void ResetRot();

    // Turns `turned` by Euler degrees about its own axes or the world's.
    static void Turn(Transform& turned, const glm::vec3& degrees, Space space);

  private:
    static void ApplyStep(Transform& turned, const glm::quat& step, Space space);
    // This frame's turn as a rotation. Fixed steps give the same turn every frame, so it is worked out
    // again only when the turn changes.
    const glm::quat& StepRotation(const glm::vec3& turn);

    glm::vec3 lastTurn_{0.0f};
    glm::quat lastStep_{1.0f, 0.0f, 0.0f, 0.0f};
};
