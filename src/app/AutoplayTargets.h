#pragma once

#include <glm/vec3.hpp>
#include <vector>

class GameObject;

// What the fighting asks of the autoplay bot. The character aims and fires by itself once its radar
// lists a target, so the bot only has to stand still meanwhile; a target standing within sight that
// the radar does not list yet (outside the cone, or too far) is worth walking toward.
class AutoplayTargets {
  public:
    // About as far round the character as the camera shows.
    static constexpr float kSightRadius = 16.0f;

    // The character holds a target, so it is aiming and firing.
    static bool IsFiring();
    // Shown targets still standing within kSightRadius of `from`, nearest first.
    static std::vector<GameObject*> StandingInSight(const glm::vec3& from);
    static bool IsStanding(const GameObject& target);
};
