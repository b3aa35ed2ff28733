#pragma once

class NavMeshAgent;
struct NavMeshPath;

// Path lengths on the navigation mesh.
class ExtensionMethods {
  public:
    // The sum of the straight distances between the path's corners; 0 for fewer than two.
    static float GetPathRemainingDistance(const NavMeshPath& path);
    // The length of the agent's current path; -1 while it is being computed, when it is invalid or
    // when it has no corners.
    static float GetPathRemainingDistance(const NavMeshAgent& agent);
};
