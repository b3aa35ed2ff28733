#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/navigation/NavMeshPath.h"
#include "platform/objects/Component.h"

class NavigationWorld;

// A character that walks the navigation mesh, steered by the scene's crowd. The crowd moves it once per
// frame, writes the position back to the transform (height from the mesh) and turns it towards where it
// walks. Moving the transform from outside puts the agent where the transform now is.
//
// The tuning fields below are read at every crowd step, so they may change at any time.
class NavMeshAgent : public Component {
  public:
    // How hard the agent steers around other agents and obstacles; the qualities cost more time.
    enum class ObstacleAvoidanceType {
        NoObstacleAvoidance,
        LowQualityObstacleAvoidance,
        MedQualityObstacleAvoidance,
        GoodQualityObstacleAvoidance,
        HighQualityObstacleAvoidance,
    };

    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared
    float radius = 0.4f;
    float height = 2.0f;
    float stoppingDistance = 0.0f;  // halts when the path left is this short
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool isStopped = false;      // halts at once on its path; clearing it walks on along the same path
    bool updatePosition = true;  // write the walked position to the transform
    bool updateRotation = true;  // turn the transform towards the velocity by angularSpeed

    // Heads for the mesh point nearest `target`. The path is planned at once, so the path state below is
    // current right after the call (a chase may set the destination and read the distance every frame).
    // False (and nothing changes) when the agent or the target is not on the mesh.
    bool SetDestination(const glm::vec3& target);
    // Moves the agent and its transform to the mesh point nearest `position` and drops its path. Off the
    // mesh only the transform moves, and the result is false.
    bool Warp(const glm::vec3& position);

    bool isOnNavMesh() const;
    // The mesh point the agent heads for; its own position while it has no destination.
    glm::vec3 destination() const;
    glm::vec3 velocity() const;
    // Where the crowd has the agent: the transform's position unless updatePosition is off.
    glm::vec3 nextPosition() const;
    // True while the crowd searches a new path, as it does when the mesh under the old one changed.
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // The corners from the agent to the end of its path; none without a path.
    NavMeshPath path() const;
    // Length of the path left: infinity while pending, 0 without a path.
    float remainingDistance() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    friend class NavigationWorld;
    // Kept by the navigation world while the agent is enabled.
    NavigationWorld* world_ = nullptr;
    int crowdIndex_ = -1;  // -1 while off the mesh
    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 syncedPosition_{0.0f};  // the transform's position when the world last matched them up
    glm::vec3 crowdPosition_{0.0f};   // the crowd's position before its latest step
    int64_t fullPlanDue_ = 0;         // the frame from which a new destination is planned afresh
};
