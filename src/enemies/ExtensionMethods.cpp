/*
 * Measures a path as the sum of the straight segments between its corners; for an agent, -1 marks
 * a path that is pending, invalid or empty.
 */
#include "enemies/ExtensionMethods.h"

#include <glm/geometric.hpp>

#include "platform/navigation/NavMeshAgent.h"

float ExtensionMethods::GetPathRemainingDistance(const NavMeshPath& path) {
    float length = 0.0f;
    // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7; a single corner or none gives 0.
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

float ExtensionMethods::GetPathRemainingDistance(const NavMeshAgent& agent) {
    if (agent.pathPending() || agent.pathStatus() == NavMeshPathStatus::PathInvalid)
        return -1.0f;
    const NavMeshPath path = agent.path();
    if (path.corners.empty())
        return -1.0f;
    return GetPathRemainingDistance(path);
}
