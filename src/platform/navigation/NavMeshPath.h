#pragma once

#include <glm/vec3.hpp>
#include <vector>

// Whether a path reaches its destination.
enum class NavMeshPathStatus {
    PathComplete,  // ends at the destination
    PathPartial,   // ends at the reachable point closest to the destination
    PathInvalid,   // no path: a point off the mesh, no mesh, or nothing asked yet
};

// A path over the navigation mesh: its status and its corners, first the start, last the end.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;

    void ClearCorners() { corners.clear(); }
};
