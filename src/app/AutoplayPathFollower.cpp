/*
 * Follow stores a path and a headway checkpoint; each Steer call updates the stuck flag first,
 * then drops corners already reached and aims at the next.
 */
#include "app/AutoplayPathFollower.h"

#include <glm/geometric.hpp>

namespace {

glm::vec3 Flat(const glm::vec3& vector) {
    return {vector.x, 0.0f, vector.z};
}

}  // namespace

void AutoplayPathFollower::Follow(NavMeshPath path, const glm::vec3& from, double now) {
    path_ = std::move(path);
    nextCorner_ = 1;  // the first corner is where the path starts
    checkpoint_ = from;
    checkpointTime_ = now;
    stuck_ = false;
}

std::optional<glm::vec3> AutoplayPathFollower::Steer(const glm::vec3& position, double now) {
    WatchHeadway(position, now);
    // Several close corners can go in one call; the one left is beyond kCornerReach, so normalize
    // below gets no zero vector.
    while (nextCorner_ < path_.corners.size() &&
           glm::length(Flat(path_.corners[nextCorner_] - position)) <= kCornerReach)
        ++nextCorner_;
    if (nextCorner_ >= path_.corners.size())
        return std::nullopt;
    return glm::normalize(Flat(path_.corners[nextCorner_] - position));
}

void AutoplayPathFollower::WatchHeadway(const glm::vec3& position, double now) {
    if (now - checkpointTime_ < kStuckSeconds)
        return;
    // Net displacement counts, not distance walked: 2 units out and back gives 0 < 0.5, so stuck.
    stuck_ = glm::length(Flat(position - checkpoint_)) < kStuckDistance;
    checkpoint_ = position;
    checkpointTime_ = now;
}
