#pragma once

// Internal to the navigation layer: includes Detour.

#include <DetourCrowd.h>
#include <DetourObstacleAvoidance.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavMeshNeighbourGrid.h"

class NavMeshCrowdWorkers;

// One movement step of a Detour crowd's members, our own in place of dtCrowd::update's, so that the
// per-member work runs on worker threads: each walking member's collision boundary, neighbours, path
// corners and shortcut, steering, avoidance sampling and move along its corridor read only what the
// pass they run in does not write, so members go in any order on any thread (each thread with its own
// Detour query objects). Integration and the pushing apart of overlapping members run in order on the
// calling thread. Path checks, replans and topology passes are the crowd's (NavMeshCrowd); the meshes
// Brickhaul builds have no off-mesh links, so no member ever crosses one.
class NavMeshCrowdStep {
  public:
    NavMeshCrowdStep(dtCrowd& crowd, const dtNavMesh& mesh);
    ~NavMeshCrowdStep();
    NavMeshCrowdStep(const NavMeshCrowdStep&) = delete;
    NavMeshCrowdStep& operator=(const NavMeshCrowdStep&) = delete;

    static bool IsWalking(const dtCrowdAgent& member);
    // Whether the member follows a path (rather than nothing, or a velocity set from outside).
    static bool FollowsPath(const dtCrowdAgent& member);

    // Moves `members` (the crowd's active ones) by `deltaTime` seconds, sharing the passes out to
    // `workers`.
    void Run(const std::vector<dtCrowdAgent*>& members, float deltaTime, NavMeshCrowdWorkers& workers);

  private:
    // Query objects of one thread: Detour's keep scratch state in them.
    struct ThreadQueries;
    // What a neighbour search reads of each member besides its position, kept together so that a
    // search does not load the members themselves.
    struct Body {
        float height;
        int index;  // in the crowd
    };

    ThreadQueries& QueriesOf(int thread);
    void FillGrid(const std::vector<dtCrowdAgent*>& members);
    // The passes, each over one member; `listed` is its place in the members the step moves.
    void Perceive(dtCrowdAgent& member, int listed, ThreadQueries& queries);
    void GatherNeighbours(dtCrowdAgent& member, int listed) const;
    void FindSteeringCorners(dtCrowdAgent& member, ThreadQueries& queries) const;
    void Steer(dtCrowdAgent& member) const;
    void Avoid(dtCrowdAgent& member, ThreadQueries& queries) const;
    void SettleOnMesh(dtCrowdAgent& member, ThreadQueries& queries) const;
    // In order: each member's velocity eases toward its planned one, then overlapping members are pushed
    // apart.
    void Integrate(const std::vector<dtCrowdAgent*>& members, float deltaTime) const;
    void ResolveOverlaps(const std::vector<dtCrowdAgent*>& members) const;
    int IndexOf(const dtCrowdAgent& member) const;

    dtCrowd& crowd_;
    const dtNavMesh& mesh_;
    NavMeshNeighbourGrid grid_;
    // Filled with the grid, by place in the members.
    std::vector<const float*> positions_;
    std::vector<Body> bodies_;
    std::vector<std::unique_ptr<ThreadQueries>> queries_;
};
