#include "platform/navigation/NavMeshCrowdStep.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavMeshCrowdWorkers.h"

namespace {

// Search nodes of each thread's mesh query: enough for the local boundary and the corridor's shortcuts.
constexpr int kQueryNodes = 512;
// What one avoidance sample is checked against: every neighbour and the nearest wall segments.
constexpr int kAvoidanceCircles = DT_CROWDAGENT_MAX_NEIGHBOURS;
constexpr int kAvoidanceSegments = 8;
// The neighbour grid's squares are never narrower than this.
constexpr float kSmallestGridSquare = 0.1f;
// Members a neighbour search looks at, nearest squares first: in a packed crowd the search stops there,
// so that a member costs about as much there as in a sparse one.
constexpr int kNeighbourCandidates = 32;
// A member's collision boundary is gathered again once it walked this share of its query range away.
constexpr float kBoundaryRefreshShare = 0.25f;
// Each pass moves overlapping members this share of the way apart.
constexpr float kOverlapPush = 0.7f;
constexpr int kOverlapPasses = 4;
// Below this speed a member stands still.
constexpr float kRestingSpeed = 0.0001f;

// The horizontal offset from `from` to `to`.
void FlatOffset(float* offset, const float* from, const float* to) {
    dtVsub(offset, to, from);
    offset[1] = 0.0f;
}

// Inserts a neighbour at `distanceSquared` into `neighbours` (nearest first, at most
// DT_CROWDAGENT_MAX_NEIGHBOURS kept); returns the new count.
int InsertByDistance(dtCrowdNeighbour* neighbours, int count, int index, float distanceSquared) {
    int at = count;
    while (at > 0 && neighbours[at - 1].dist > distanceSquared)
        --at;
    if (at >= DT_CROWDAGENT_MAX_NEIGHBOURS)
        return count;
    const int kept = std::min(count, DT_CROWDAGENT_MAX_NEIGHBOURS - 1);
    std::copy_backward(neighbours + at, neighbours + kept, neighbours + kept + 1);
    neighbours[at] = {index, distanceSquared};
    return kept + 1;
}

// The direction toward the first corner, bent toward the second while the first is near, so that a
// member turns before it reaches a corner.
void TurningDirection(const dtCrowdAgent& member, float* direction) {
    const float* first = member.cornerVerts;
    const float* second = &member.cornerVerts[std::min(1, member.ncorners - 1) * 3];
    float toFirst[3], toSecond[3];
    FlatOffset(toFirst, member.npos, first);
    FlatOffset(toSecond, member.npos, second);
    const float firstDistance = dtVlen(toFirst);
    const float secondDistance = dtVlen(toSecond);
    if (secondDistance > 0.001f)
        dtVscale(toSecond, toSecond, 1.0f / secondDistance);
    dtVset(direction, toFirst[0] - toSecond[0] * firstDistance * 0.5f, 0.0f,
           toFirst[2] - toSecond[2] * firstDistance * 0.5f);
    dtVnormalize(direction);
}

// The distance left to the path's end, capped at `range` (and `range` while the end is not in sight).
float DistanceToEnd(const dtCrowdAgent& member, float range) {
    if (member.ncorners == 0 || !(member.cornerFlags[member.ncorners - 1] & DT_STRAIGHTPATH_END))
        return range;
    return std::min(dtVdist2D(member.npos, &member.cornerVerts[(member.ncorners - 1) * 3]), range);
}

}  // namespace

struct NavMeshCrowdStep::ThreadQueries {
    dtNavMeshQuery mesh;
    dtObstacleAvoidanceQuery avoidance;
};

NavMeshCrowdStep::NavMeshCrowdStep(dtCrowd& crowd, const dtNavMesh& mesh) : crowd_(crowd), mesh_(mesh) {}

NavMeshCrowdStep::~NavMeshCrowdStep() = default;

bool NavMeshCrowdStep::IsWalking(const dtCrowdAgent& member) {
    return member.state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshCrowdStep::FollowsPath(const dtCrowdAgent& member) {
    return member.targetState != DT_CROWDAGENT_TARGET_NONE &&
           member.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

void NavMeshCrowdStep::Run(const std::vector<dtCrowdAgent*>& members, float deltaTime,
                           NavMeshCrowdWorkers& workers) {
    const int count = static_cast<int>(members.size());
    // Made before the passes: a pass must not grow the list other threads read.
    for (int thread = 0; thread < workers.threadCount(); ++thread)
        QueriesOf(thread);
    FillGrid(members);
    // Steering reads the neighbours' positions only, so it shares the first pass; avoidance reads their
    // steering velocities, so it waits for all of them.
    workers.ForEach(count, [&](int thread, int begin, int end) {
        for (int i = begin; i < end; ++i)
            Perceive(*members[i], i, *queries_[thread]);
    });
    workers.ForEach(count, [&](int thread, int begin, int end) {
        for (int i = begin; i < end; ++i)
            Avoid(*members[i], *queries_[thread]);
    });
    Integrate(members, deltaTime);
    ResolveOverlaps(members);
    workers.ForEach(count, [&](int thread, int begin, int end) {
        for (int i = begin; i < end; ++i)
            SettleOnMesh(*members[i], *queries_[thread]);
    });
}

NavMeshCrowdStep::ThreadQueries& NavMeshCrowdStep::QueriesOf(int thread) {
    while (static_cast<int>(queries_.size()) <= thread) {
        auto queries = std::make_unique<ThreadQueries>();
        queries->mesh.init(&mesh_, kQueryNodes);
        queries->avoidance.init(kAvoidanceCircles, kAvoidanceSegments);
        queries_.push_back(std::move(queries));
    }
    return *queries_[thread];
}

void NavMeshCrowdStep::FillGrid(const std::vector<dtCrowdAgent*>& members) {
    // Squares half as wide as the farthest any member looks: a search reads at most five by five of them,
    // nearest first, so that one stopped early has the nearest members.
    float widestRange = 2.0f * kSmallestGridSquare;
    positions_.clear();
    bodies_.clear();
    for (const dtCrowdAgent* member : members) {
        positions_.push_back(member->npos);
        bodies_.push_back({member->params.height, IndexOf(*member)});
        if (IsWalking(*member))
            widestRange = std::max(widestRange, member->params.collisionQueryRange);
    }
    grid_.Fill(positions_, 0.5f * widestRange);
}

void NavMeshCrowdStep::Perceive(dtCrowdAgent& member, int listed, ThreadQueries& queries) {
    if (!IsWalking(member))
        return;
    const dtQueryFilter* filter = crowd_.getFilter(member.params.queryFilterType);
    const float range = member.params.collisionQueryRange;
    const float refresh = range * kBoundaryRefreshShare;
    if (dtVdist2DSqr(member.npos, member.boundary.getCenter()) > refresh * refresh ||
        !member.boundary.isValid(&queries.mesh, filter))
        member.boundary.update(member.corridor.getFirstPoly(), member.npos, range, &queries.mesh, filter);
    GatherNeighbours(member, listed);
    if (FollowsPath(member))
        FindSteeringCorners(member, queries);
    Steer(member);
}

void NavMeshCrowdStep::GatherNeighbours(dtCrowdAgent& member, int listed) const {
    const float range = member.params.collisionQueryRange;
    const float* position = member.npos;
    member.nneis = 0;
    int looked = 0;
    grid_.ForEachNear(position[0], position[2], range, [&](const NavMeshNeighbourGrid::Entry& near) {
        if (near.member == listed)
            return true;
        const Body& other = bodies_[near.member];
        const float dx = near.x - position[0], dz = near.z - position[2];
        const float distanceSquared = dx * dx + dz * dz;
        // Members far enough above or below are on another floor.
        const bool level = std::abs(position[1] - near.y) < (member.params.height + other.height) * 0.5f;
        if (level && distanceSquared <= range * range)
            member.nneis = InsertByDistance(member.neis, member.nneis, other.index, distanceSquared);
        return ++looked < kNeighbourCandidates;
    });
}

void NavMeshCrowdStep::FindSteeringCorners(dtCrowdAgent& member, ThreadQueries& queries) const {
    const dtQueryFilter* filter = crowd_.getFilter(member.params.queryFilterType);
    member.ncorners = member.corridor.findCorners(member.cornerVerts, member.cornerFlags, member.cornerPolys,
                                                  DT_CROWDAGENT_MAX_CORNERS, &queries.mesh, filter);
    // A corner past the next one that is already in sight shortens the path there.
    if ((member.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && member.ncorners > 0) {
        const float* next = &member.cornerVerts[std::min(1, member.ncorners - 1) * 3];
        member.corridor.optimizePathVisibility(next, member.params.pathOptimizationRange, &queries.mesh,
                                               filter);
    }
}

void NavMeshCrowdStep::Steer(dtCrowdAgent& member) const {
    if (member.targetState == DT_CROWDAGENT_TARGET_NONE)
        return;
    float desired[3] = {0.0f, 0.0f, 0.0f};
    if (member.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        dtVcopy(desired, member.targetPos);
        member.desiredSpeed = dtVlen(member.targetPos);
    } else {
        if (member.ncorners == 0)
            dtVset(desired, 0.0f, 0.0f, 0.0f);
        else if (member.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS)
            TurningDirection(member, desired);
        else {
            FlatOffset(desired, member.npos, member.cornerVerts);
            dtVnormalize(desired);
        }
        // Slowing down over the last two radii of the path.
        const float slowDown = member.params.radius * 2.0f;
        member.desiredSpeed = member.params.maxSpeed;
        dtVscale(desired, desired, member.desiredSpeed * DistanceToEnd(member, slowDown) / slowDown);
    }
    if (member.params.updateFlags & DT_CROWD_SEPARATION) {
        // Away from each neighbour within the query range, more the nearer it is, averaged.
        const float range = member.params.collisionQueryRange;
        float away[3] = {0.0f, 0.0f, 0.0f};
        int pushing = 0;
        for (int i = 0; i < member.nneis; ++i) {
            const dtCrowdAgent& other = *crowd_.getAgent(member.neis[i].idx);
            float offset[3];
            FlatOffset(offset, other.npos, member.npos);
            const float distanceSquared = dtVlenSqr(offset);
            if (distanceSquared < 0.00001f || distanceSquared > range * range)
                continue;
            const float distance = std::sqrt(distanceSquared);
            const float closeness = 1.0f - distanceSquared / (range * range);
            dtVmad(away, away, offset, member.params.separationWeight * closeness / distance);
            ++pushing;
        }
        if (pushing > 0) {
            dtVmad(desired, desired, away, 1.0f / static_cast<float>(pushing));
            const float speedSquared = dtVlenSqr(desired);
            const float limitSquared = member.desiredSpeed * member.desiredSpeed;
            if (speedSquared > limitSquared)
                dtVscale(desired, desired, limitSquared / speedSquared);
        }
    }
    dtVcopy(member.dvel, desired);
}

void NavMeshCrowdStep::Avoid(dtCrowdAgent& member, ThreadQueries& queries) const {
    if (!IsWalking(member))
        return;
    if (!(member.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) {
        dtVcopy(member.nvel, member.dvel);
        return;
    }
    dtObstacleAvoidanceQuery& avoidance = queries.avoidance;
    avoidance.reset();
    for (int i = 0; i < member.nneis; ++i) {
        const dtCrowdAgent& other = *crowd_.getAgent(member.neis[i].idx);
        avoidance.addCircle(other.npos, other.params.radius, other.vel, other.dvel);
    }
    // Only walls the member stands in front of.
    for (int i = 0; i < member.boundary.getSegmentCount(); ++i) {
        const float* segment = member.boundary.getSegment(i);
        if (dtTriArea2D(member.npos, segment, segment + 3) >= 0.0f)
            avoidance.addSegment(segment, segment + 3);
    }
    const dtObstacleAvoidanceParams* params =
        crowd_.getObstacleAvoidanceParams(member.params.obstacleAvoidanceType);
    avoidance.sampleVelocityAdaptive(member.npos, member.params.radius, member.desiredSpeed, member.vel,
                                     member.dvel, member.nvel, params);
}

void NavMeshCrowdStep::Integrate(const std::vector<dtCrowdAgent*>& members, float deltaTime) const {
    for (dtCrowdAgent* member : members) {
        if (!IsWalking(*member))
            continue;
        // The velocity changes by at most the member's acceleration.
        const float maxChange = member->params.maxAcceleration * deltaTime;
        float change[3];
        dtVsub(change, member->nvel, member->vel);
        const float size = dtVlen(change);
        if (size > maxChange)
            dtVscale(change, change, maxChange / size);
        dtVadd(member->vel, member->vel, change);
        if (dtVlen(member->vel) > kRestingSpeed)
            dtVmad(member->npos, member->npos, member->vel, deltaTime);
        else
            dtVset(member->vel, 0.0f, 0.0f, 0.0f);
    }
}

void NavMeshCrowdStep::ResolveOverlaps(const std::vector<dtCrowdAgent*>& members) const {
    for (int pass = 0; pass < kOverlapPasses; ++pass) {
        // Every push of a pass is worked out from the same positions, then all are applied.
        for (dtCrowdAgent* member : members) {
            if (!IsWalking(*member))
                continue;
            dtVset(member->disp, 0.0f, 0.0f, 0.0f);
            int overlapping = 0;
            for (int i = 0; i < member->nneis; ++i) {
                const dtCrowdAgent& other = *crowd_.getAgent(member->neis[i].idx);
                float offset[3];
                FlatOffset(offset, other.npos, member->npos);
                const float reach = member->params.radius + other.params.radius;
                const float distanceSquared = dtVlenSqr(offset);
                if (distanceSquared > reach * reach)
                    continue;
                const float distance = std::sqrt(distanceSquared);
                float push;
                if (distance < 0.0001f) {
                    // On top of each other: the two step aside in opposite directions, across their way.
                    const float side = IndexOf(*member) > member->neis[i].idx ? -1.0f : 1.0f;
                    dtVset(offset, side * member->dvel[2], 0.0f, -side * member->dvel[0]);
                    push = 0.01f;
                } else {
                    push = (reach - distance) * 0.5f * kOverlapPush / distance;
                }
                dtVmad(member->disp, member->disp, offset, push);
                ++overlapping;
            }
            if (overlapping > 0)
                dtVscale(member->disp, member->disp, 1.0f / static_cast<float>(overlapping));
        }
        for (dtCrowdAgent* member : members) {
            if (IsWalking(*member))
                dtVadd(member->npos, member->npos, member->disp);
        }
    }
}

void NavMeshCrowdStep::SettleOnMesh(dtCrowdAgent& member, ThreadQueries& queries) const {
    if (!IsWalking(member))
        return;
    member.corridor.movePosition(member.npos, &queries.mesh, crowd_.getFilter(member.params.queryFilterType));
    dtVcopy(member.npos, member.corridor.getPos());
    // Without a path the corridor is just the polygon the member stands on.
    if (!FollowsPath(member)) {
        member.corridor.reset(member.corridor.getFirstPoly(), member.npos);
        member.partial = false;
    }
}

int NavMeshCrowdStep::IndexOf(const dtCrowdAgent& member) const {
    return static_cast<int>(&member - crowd_.getAgent(0));
}
