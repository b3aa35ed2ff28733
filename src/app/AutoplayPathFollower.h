#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/navigation/NavMeshPath.h"

// Walks a path corner by corner: gives the flat direction from the character to the next corner, moves on
// to the following corner once the character is close to it, and tells when the character has made no
// headway for a while (it rubs along a wall, something blocks the way, or it arrived and waits).
class AutoplayPathFollower {
  public:
    // How close (in the ground plane) counts as at a corner.
    static constexpr float kCornerReach = 0.35f;
    // Less headway than kStuckDistance within kStuckSeconds is being stuck.
    static constexpr float kStuckDistance = 0.5f;
    static constexpr double kStuckSeconds = 1.0;

    void Follow(NavMeshPath path, const glm::vec3& from, double now);
    // The unit direction in the ground plane toward the next corner, or nothing at the path's end.
    std::optional<glm::vec3> Steer(const glm::vec3& position, double now);
    bool stuck() const { return stuck_; }
    bool arrived() const { return nextCorner_ >= path_.corners.size(); }

  private:
    void WatchHeadway(const glm::vec3& position, double now);

    NavMeshPath path_;
    size_t nextCorner_ = 0;
    glm::vec3 checkpoint_{0.0f};
    double checkpointTime_ = 0.0;
    bool stuck_ = false;
};
