#pragma once

// Internal to the navigation layer: includes Detour. Game code uses NavMeshAgent and NavMeshObstacle.

#include <DetourCrowd.h>

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshPath.h"

class NavMeshAgent;
class NavMeshCrowdStep;
class NavMeshCrowdWorkers;
class NavMeshObstacle;

// A Detour crowd on one navigation mesh: the agents' steering, local avoidance and movement. Members are
// addressed by the index Add returns. Detour's crowd holds the members; an update is our own: it keeps
// their paths valid, planning again at once where one broke, straightens one member's path topology,
// then moves them all with NavMeshCrowdStep, its per-member passes shared out to worker threads.
class NavMeshCrowd {
  public:
    enum class Request { None, Pending, Valid, Failed };

    // nullptr if Detour cannot set the crowd up.
    static std::unique_ptr<NavMeshCrowd> Create(std::shared_ptr<const NavMeshData> mesh, int capacity,
                                                float maxAgentRadius);
    ~NavMeshCrowd();
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    // How an agent steers around others: as it asks, or, crowded, with low-quality avoidance at most and
    // no per-frame shortcut along its path.
    // Each sampled velocity is checked against every neighbour, so full-quality sampling among several
    // neighbours is most of what a dense crowd's update costs; with fewer samples where there are more
    // neighbours, an agent costs about as much in a dense crowd as in a sparse one. Packed agents mostly
    // push each other, so the finer sampling buys them little.
    enum class Steering { AsAsked, Crowded };

    // Detour parameters of an agent (a halted one gets no speed) and of an obstacle (a disc that never
    // steers, so that agents avoid it and it alone).
    static dtCrowdAgentParams AgentParams(const NavMeshAgent& agent, bool halted, Steering steering);
    static dtCrowdAgentParams ObstacleParams(const NavMeshObstacle& obstacle);

    int capacity() const { return capacity_; }
    float maxAgentRadius() const { return maxAgentRadius_; }

    // Adds a member standing at `ground` (a mesh location); -1 when the crowd is full.
    int Add(const NavMeshData::Location& ground, const dtCrowdAgentParams& params);
    void Remove(int index);
    void SetParams(int index, const dtCrowdAgentParams& params);
    // Plans the member's path to `target` now; false when no path starts from where it stands. (Later
    // replans, when the mesh under a path changes, run in the crowd's updates.)
    bool SetTarget(int index, const NavMeshData::Location& target);
    // Follows a target that moved a little without planning again: the end of the member's complete path
    // slides after it over the mesh. False, and nothing changes, when the member has no complete path or
    // the slide does not reach `target`.
    bool MoveTarget(int index, const NavMeshData::Location& target);
    void SetVelocity(int index, const glm::vec3& velocity);
    // Puts an obstacle at `position` over the mesh polygon `polygon`, moving at `velocity`.
    void Place(int index, dtPolyRef polygon, const glm::vec3& position, const glm::vec3& velocity);
    void Update(float deltaTime, NavMeshCrowdWorkers& workers);

    glm::vec3 Position(int index) const;
    glm::vec3 Velocity(int index) const;
    Request RequestState(int index) const;
    // Crowded: the member's last update gathered others near enough to steer around (its collision query
    // range does not depend on the steering, so neither does the answer).
    Steering SteeringFor(int index) const;
    // True while every polygon of the member's corridor is still in the mesh and, with a destination,
    // the corridor reaches it.
    bool OnIntactPath(int index) const;
    NavMeshPathStatus PathStatus(int index) const;
    // The corners from the member to the end of its corridor.
    std::vector<glm::vec3> Corners(int index) const;

  private:
    NavMeshCrowd(std::shared_ptr<const NavMeshData> mesh, dtCrowd* crowd,
                 std::unique_ptr<dtNavMeshQuery> query, std::unique_ptr<NavMeshCrowdStep> step, int capacity,
                 float maxAgentRadius);
    const dtCrowdAgent& Member(int index) const;
    void SetValidTarget(dtCrowdAgent& member, const NavMeshData::Location& target);
    dtCrowdAgent& EditableMember(int index);
    // Plans the member's path to `target` at once; false, with nothing changed, when there is none.
    bool PlanPath(dtCrowdAgent& member, const NavMeshData::Location& target);
    // Puts a walking member back on the mesh if its polygon went (it stops walking when there is no mesh
    // near), finds its destination again if that polygon went, and plans again when its path broke
    // just ahead or has ended short of the destination for a second.
    void KeepPathValid(dtCrowdAgent& member, float deltaTime);
    // Plans again to the member's destination; the request fails when no path leads there.
    void Replan(dtCrowdAgent& member);
    // The polygon nearest `point` within the crowd's placement box, and the point on it.
    std::optional<NavMeshData::Location> NearestPolygon(const glm::vec3& point,
                                                        const dtQueryFilter* filter) const;
    // The path topology of the member that waited longest for it since its last, at most one a step.
    void OptimizeOneTopology(float deltaTime);

    std::shared_ptr<const NavMeshData> mesh_;  // kept alive while Detour's crowd points into it
    dtCrowd* crowd_;
    std::unique_ptr<dtNavMeshQuery> query_;  // the update's checks and replans, on the calling thread
    std::unique_ptr<NavMeshCrowdStep> step_;
    std::vector<dtCrowdAgent*> members_;  // the active ones, gathered each update
    int capacity_;
    float maxAgentRadius_;
};
