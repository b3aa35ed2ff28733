#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/navigation/NavMeshPath.h"

// A point found on the navigation mesh and how far it lies from where the query began.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

// Queries on the active scene's navigation mesh. Before the first mesh is built (or when nothing in the
// world is walkable) every query finds nothing.
class NavMesh {
  public:
    // The nearest mesh point within `maxDistance` of `point`.
    static std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance);
    // Walks the mesh surface in a straight line from `from` towards `to`. Returns where the walk is
    // blocked by the mesh's edge, or nothing when it reaches `to`. A start off the mesh is blocked there.
    static std::optional<NavMeshHit> Raycast(const glm::vec3& from, const glm::vec3& to);
    // Fills `path` with the way from `from` to `to`; true when a complete or partial path was found.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
};
