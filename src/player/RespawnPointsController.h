#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"
#include "platform/objects/WeakRef.h"

class RespawnPoint;

// Chooses where the character comes back to after dying: the nearest of the shown RespawnPoints below
// it whose room is open. Each world carries one with its points; only the world being played is awake.
class RespawnPointsController : public Component, public SingleInstance<RespawnPointsController> {
  public:
    std::vector<WeakRef<RespawnPoint>> respawnPoints;

    void Awake() override;
    // Collects the shown points below this object, in hierarchy order.
    void Start() override;
    // The nearest usable point to the character (see below).
    glm::vec3 GetClosestRespawnPoint() const;
    // The usable point nearest to `from` in a straight line, the earlier one on a tie; the first point
    // when none is usable, and `from` itself when there are no points at all.
    glm::vec3 GetClosestRespawnPoint(const glm::vec3& from) const;
    // The point that choice lands on; nullptr when there are no points.
    const RespawnPoint* ClosestPoint(const glm::vec3& from) const;
};
