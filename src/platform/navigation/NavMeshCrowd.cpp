/*
 * Drives a Detour crowd but writes its members' path state directly instead of going through
 * Detour's request queue. A new destination is planned in one call: the corridor found on the mesh
 * is put into the member and the target marked valid, so steering can use it in the next update.
 * Each update first repairs paths that mesh changes broke, then spends at most one topology pass,
 * and only then moves the members, so that they move along repaired paths. Throughout, a path
 * counts as complete when the corridor's last polygon equals the member's target polygon; partial
 * paths, replans and status all rest on that comparison.
 */
#include "platform/navigation/NavMeshCrowd.h"

#include <algorithm>
#include <array>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCrowdStep.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace {

// The corridor length dtCrowd gives each member.
constexpr int kCorridorPolygons = 256;

// One row of the table below, whose index is also the Detour parameter slot that Create fills and
// AgentParams selects.
struct AvoidanceQuality {
    unsigned char divisions, rings, depth;
};
// Detour's adaptive velocity sampling per quality, lowest first: more samples steer better and cost more.
constexpr AvoidanceQuality kAvoidanceQualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};

// An agent that gathered this many neighbours to steer around counts as crowded.
constexpr int kCrowdedNeighbours = 2;

// Search nodes of the update's own mesh query.
constexpr int kQueryNodes = 512;
// How many polygons of a path ahead of its member are checked every update.
constexpr int kCheckedPathPolygons = 10;
// A path ending short of its destination is planned again after this many seconds.
constexpr float kPartialReplanDelay = 1.0f;
// How long a member waits at least between two straightenings of its path topology, in seconds.
constexpr float kTopologyInterval = 0.5f;

// A corridor's polygons, kept aside while it is changed.
struct SavedPolygons {
    // Only the first `count` entries hold path polygons; the rest stay zero.
    int count;
    std::array<dtPolyRef, kCorridorPolygons> polygons;
};

// Copies the path out, because getPath points into the corridor's own array, which later changes
// overwrite. The count fits the array because crowd corridors hold no more than kCorridorPolygons.
SavedPolygons Save(const dtPathCorridor& corridor) {
    SavedPolygons saved{corridor.getPathCount(), {}};
    std::copy_n(corridor.getPath(), saved.count, saved.polygons.begin());
    return saved;
}

float AtLeast(float value, float minimum) {
    return value > minimum ? value : minimum;  // NaN gives the minimum
}

glm::vec3 ToVec3(const float* point) {
    return {point[0], point[1], point[2]};
}

void SetVec3(float* target, const glm::vec3& value) {
    target[0] = value.x;
    target[1] = value.y;
    target[2] = value.z;
}

}  // namespace

// `crowd` is a raw pointer until the constructor takes it, so each early return has to free it.
// `mesh` must not be null.
std::unique_ptr<NavMeshCrowd> NavMeshCrowd::Create(std::shared_ptr<const NavMeshData> mesh, int capacity,
                                                   float maxAgentRadius) {
    dtCrowd* crowd = dtAllocCrowd();
    // The allocation is tested first, so init never runs on null; dtFreeCrowd accepts null, which
    // lets both failures share one branch.
    if (!crowd || !crowd->init(capacity, maxAgentRadius, mesh->detourMesh())) {
        dtFreeCrowd(crowd);
        return nullptr;
    }
    auto query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(query->init(mesh->detourMesh(), kQueryNodes))) {
        dtFreeCrowd(crowd);
        return nullptr;
    }
    // Starts from the parameters Detour already set for each slot and replaces only the three
    // sampling values, so the weights and the time horizon keep their defaults.
    for (int quality = 0; quality < static_cast<int>(std::size(kAvoidanceQualities)); ++quality) {
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(quality);
        params.adaptiveDivs = kAvoidanceQualities[quality].divisions;
        params.adaptiveRings = kAvoidanceQualities[quality].rings;
        params.adaptiveDepth = kAvoidanceQualities[quality].depth;
        crowd->setObstacleAvoidanceParams(quality, &params);
    }
    // Has to come before the return below, which moves `mesh` away.
    auto step = std::make_unique<NavMeshCrowdStep>(*crowd, *mesh->detourMesh());
    // Uses plain new because the constructor is private and make_unique could not call it.
    return std::unique_ptr<NavMeshCrowd>(new NavMeshCrowd(std::move(mesh), crowd, std::move(query),
                                                          std::move(step), capacity, maxAgentRadius));
}

// Takes ownership of `crowd`, which the destructor frees.
NavMeshCrowd::NavMeshCrowd(std::shared_ptr<const NavMeshData> mesh, dtCrowd* crowd,
                           std::unique_ptr<dtNavMeshQuery> query, std::unique_ptr<NavMeshCrowdStep> step,
                           int capacity, float maxAgentRadius)
    : mesh_(std::move(mesh)),
      crowd_(crowd),
      query_(std::move(query)),
      step_(std::move(step)),
      capacity_(capacity),
      maxAgentRadius_(maxAgentRadius) {}

// The body runs before the fields are destroyed, so `mesh_` still holds the mesh while the crowd
// is freed.
NavMeshCrowd::~NavMeshCrowd() {
    dtFreeCrowd(crowd_);
}

dtCrowdAgentParams NavMeshCrowd::AgentParams(const NavMeshAgent& agent, bool halted, Steering steering) {
    using Avoidance = NavMeshAgent::ObstacleAvoidanceType;
    // Taken from the agent's own setting, not from the crowded one, so crowding lowers the quality
    // but never switches avoidance on or off.
    const bool avoids = agent.obstacleAvoidanceType != Avoidance::NoObstacleAvoidance;
    const bool crowded = steering == Steering::Crowded;
    const Avoidance avoidance =
        crowded ? std::min(agent.obstacleAvoidanceType, Avoidance::LowQualityObstacleAvoidance)
                : agent.obstacleAvoidanceType;
    // Starts zeroed, so every agent uses query filter 0, and one that avoids nothing keeps
    // avoidance slot 0 without the flag that would use it.
    dtCrowdAgentParams params{};
    params.radius = AtLeast(agent.radius, 0.01f);
    params.height = AtLeast(agent.height, 0.01f);
    params.maxAcceleration = AtLeast(agent.acceleration, 0.0f);
    params.maxSpeed = halted ? 0.0f : AtLeast(agent.speed, 0.0f);
    // Without avoidance the agent looks only at what it already overlaps, so it walks through others
    // (who still make way for it).
    params.collisionQueryRange = params.radius * (avoids ? 6.0f : 1.0f);
    // Thirty radii: an agent of radius 0.5 looks up to 15 units ahead for a shortcut, against 3
    // units for neighbours when it avoids them.
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
    // The shortcut along the path, looked for every frame, is lost on a crowded agent that its neighbours
    // push off its line; the topology pass every half second still straightens its way.
    if (!crowded)
        params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    if (avoids) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // Turns the setting into a slot of the quality table. This needs the avoiding types
        // numbered from 1 in rising quality: 1 picks slot 0, the cheapest, and 4 picks slot 3.
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(avoidance) - 1);
    }
    return params;
}

// Speed, acceleration and update flags stay zero from the initialisation, so the obstacle has no
// steering of its own; its motion comes from Place.
dtCrowdAgentParams NavMeshCrowd::ObstacleParams(const NavMeshObstacle& obstacle) {
    dtCrowdAgentParams params{};
    params.radius = AtLeast(obstacle.radius, 0.01f);
    params.height = AtLeast(obstacle.height, 0.01f);
    params.collisionQueryRange = 0.01f;  // it gathers no neighbours, so nothing pushes it
    params.pathOptimizationRange = params.radius;
    return params;
}

// Detour looks for the polygon under the position itself and still takes a slot when it finds
// none. Such a member is removed again, so -1 means either a full crowd or no mesh at that spot.
int NavMeshCrowd::Add(const NavMeshData::Location& ground, const dtCrowdAgentParams& params) {
    const int index = crowd_->addAgent(&ground.position.x, &params);
    if (index >= 0 && Member(index).state != DT_CROWDAGENT_STATE_WALKING) {
        crowd_->removeAgent(index);
        return -1;
    }
    return index;
}

// Frees the slot, and a later Add may return the same index for another member, so callers must
// drop theirs.
void NavMeshCrowd::Remove(int index) {
    crowd_->removeAgent(index);
}

// Replaces the whole parameter set, so `params` has to be complete, not just the changed values.
void NavMeshCrowd::SetParams(int index, const dtCrowdAgentParams& params) {
    crowd_->updateAgentParameters(index, &params);
}

bool NavMeshCrowd::SetTarget(int index, const NavMeshData::Location& target) {
    return PlanPath(EditableMember(index), target);
}

// When the destination cannot be reached, the corridor may end elsewhere. The corridor then gets
// its real end while SetValidTarget records the requested polygon, and that difference is what
// marks the path as partial.
bool NavMeshCrowd::PlanPath(dtCrowdAgent& member, const NavMeshData::Location& target) {
    const NavMeshData::Location start{member.corridor.getFirstPoly(), ToVec3(member.npos)};
    const auto corridor = mesh_->FindCorridor(start, target, kCorridorPolygons);
    if (!corridor)
        return false;
    // What Detour's own request does over the next updates, done at once: a complete path right away.
    member.corridor.setCorridor(&corridor->end.x, corridor->polygons.data(),
                                static_cast<int>(corridor->polygons.size()));
    // The nearby walls were gathered for the old path, so they are dropped rather than reused.
    member.boundary.reset();
    SetValidTarget(member, target);
    return true;
}

bool NavMeshCrowd::MoveTarget(int index, const NavMeshData::Location& target) {
    dtCrowdAgent& member = EditableMember(index);
    dtPathCorridor& corridor = member.corridor;
    // Only a complete path can slide: the end of a partial one is not at the destination, so
    // moving it would say nothing about reaching `target`.
    if (member.targetState != DT_CROWDAGENT_TARGET_VALID || corridor.getPathCount() == 0 ||
        corridor.getLastPoly() != member.targetRef)
        return false;
    // The slide edits the corridor in place, so its polygons and end point are kept to undo a
    // slide that falls short.
    const SavedPolygons before = Save(corridor);
    const glm::vec3 beforeTarget = ToVec3(corridor.getTarget());
    if (!mesh_->SlideCorridorEnd(corridor, target)) {
        corridor.setCorridor(&beforeTarget.x, before.polygons.data(), before.count);
        return false;
    }
    // The slide's end is exact only across; the path ends on the mesh point itself.
    const SavedPolygons slid = Save(corridor);
    // The polygons come from a copy because setCorridor writes into the very array getPath
    // returns. The member's own position in the corridor is untouched.
    corridor.setCorridor(&target.position.x, slid.polygons.data(), slid.count);
    SetValidTarget(member, target);
    return true;
}

// Leaves the fields as a finished Detour request would: no queued path query and no replan
// pending. Zeroing the timer also restarts the wait before a partial path is tried again.
void NavMeshCrowd::SetValidTarget(dtCrowdAgent& member, const NavMeshData::Location& target) {
    member.targetRef = target.polygon;
    SetVec3(member.targetPos, target.position);
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.targetPathqRef = DT_PATHQ_INVALID;
    member.targetReplan = false;
    member.targetReplanTime = 0.0f;
}

// Sets the actual, the avoidance-adjusted and the desired velocity together, so none of them
// carries over an older motion.
void NavMeshCrowd::SetVelocity(int index, const glm::vec3& velocity) {
    dtCrowdAgent& member = EditableMember(index);
    SetVec3(member.vel, velocity);
    SetVec3(member.nvel, velocity);
    SetVec3(member.dvel, velocity);
}

// Resets the corridor to this single polygon, dropping any path. The position is stored as given,
// without being projected onto the mesh, so the caller must pass a matching polygon.
void NavMeshCrowd::Place(int index, dtPolyRef polygon, const glm::vec3& position, const glm::vec3& velocity) {
    dtCrowdAgent& member = EditableMember(index);
    member.corridor.reset(polygon, &position.x);
    SetVec3(member.npos, position);
    SetVelocity(index, velocity);
}

void NavMeshCrowd::Update(float deltaTime, NavMeshCrowdWorkers& workers) {
    // Detour writes into the vector's storage, so it is first sized for a full crowd and then cut
    // to the number written: with capacity 100 and 7 active members, 100 and then 7.
    members_.resize(capacity_);
    members_.resize(crowd_->getActiveAgents(members_.data(), capacity_));
    for (dtCrowdAgent* member : members_) {
        if (NavMeshCrowdStep::IsWalking(*member))
            KeepPathValid(*member, deltaTime);
    }
    // Runs after the repairs, so the topology search starts from a corridor that was just checked.
    OptimizeOneTopology(deltaTime);
    step_->Run(members_, deltaTime, workers);
}

// Checks in order the polygon underfoot, the destination and the path ahead, since each later
// check relies on the earlier ones. The first two only note that a replan is needed, so at most
// one plan is made per member and update.
void NavMeshCrowd::KeepPathValid(dtCrowdAgent& member, float deltaTime) {
    member.targetReplanTime += deltaTime;
    const dtQueryFilter* filter = crowd_->getFilter(member.params.queryFilterType);
    bool replan = false;
    if (!query_->isValidPolyRef(member.corridor.getFirstPoly(), filter)) {
        const auto ground = NearestPolygon(ToVec3(member.npos), filter);
        if (!ground) {
            // With no ground near, the path is emptied and the state set to invalid, which keeps
            // the member out of the walking checks.
            member.corridor.reset(0, member.npos);
            member.partial = false;
            member.boundary.reset();
            member.state = DT_CROWDAGENT_STATE_INVALID;
            return;
        }
        // The rest of the path stays for the new plan to start from.
        member.corridor.fixPathStart(ground->polygon, &ground->position.x);
        // Walls found around the lost polygon no longer apply at the new spot.
        member.boundary.reset();
        SetVec3(member.npos, ground->position);
        // The new first polygon need not connect to the rest of the old path.
        replan = true;
    }
    if (!NavMeshCrowdStep::FollowsPath(member))
        return;
    // A failed request keeps its old target polygon; it is not looked up again here.
    if (member.targetState != DT_CROWDAGENT_TARGET_FAILED &&
        !query_->isValidPolyRef(member.targetRef, filter)) {
        const auto target = NearestPolygon(ToVec3(member.targetPos), filter);
        if (!target) {
            // The destination is gone for good: the path shrinks to the member's own polygon and
            // the request is cleared, so PathStatus reports an invalid path.
            member.corridor.reset(member.corridor.getFirstPoly(), member.npos);
            member.partial = false;
            member.targetState = DT_CROWDAGENT_TARGET_NONE;
            return;
        }
        member.targetRef = target->polygon;
        SetVec3(member.targetPos, target->position);
        replan = true;
    }
    // Looks only at the next ten polygons, which bounds the cost; a break further along is noticed
    // once the member gets nearer.
    const bool brokenAhead = !member.corridor.isValid(kCheckedPathPolygons, query_.get(), filter);
    // A partial path is retried only near its end: one of 40 polygons is left alone until fewer
    // than 10 remain, then planned again about once a second while it still falls short.
    const bool endsShort = member.targetState == DT_CROWDAGENT_TARGET_VALID &&
                           member.targetReplanTime > kPartialReplanDelay &&
                           member.corridor.getPathCount() < kCheckedPathPolygons &&
                           member.corridor.getLastPoly() != member.targetRef;
    if (replan || brokenAhead || endsShort)
        Replan(member);
}

// On failure the old corridor stays and only the request state changes. The braces copy the
// target, so PlanPath can write the member's fields without altering its own argument.
void NavMeshCrowd::Replan(dtCrowdAgent& member) {
    if (!PlanPath(member, {member.targetRef, ToVec3(member.targetPos)}))
        member.targetState = DT_CROWDAGENT_TARGET_FAILED;
}

std::optional<NavMeshData::Location> NavMeshCrowd::NearestPolygon(const glm::vec3& point,
                                                                  const dtQueryFilter* filter) const {
    // The polygon starts at 0, Detour's null reference, and a search that finds nothing leaves it
    // so; that is tested instead of the returned status.
    NavMeshData::Location found{0, point};
    query_->findNearestPoly(&point.x, crowd_->getQueryHalfExtents(), filter, &found.polygon,
                            &found.position.x);
    if (!found.polygon)
        return std::nullopt;
    return found;
}

// Every eligible member's wait grows, chosen or not, so those passed over come first later. With
// waits of 0.5, 0.7 and 0.6 seconds the second is served now and the third next. In large crowds
// the wait stretches: 120 members at 60 updates a second get a turn about every two seconds.
void NavMeshCrowd::OptimizeOneTopology(float deltaTime) {
    dtCrowdAgent* due = nullptr;
    for (dtCrowdAgent* member : members_) {
        if (!NavMeshCrowdStep::IsWalking(*member) || !NavMeshCrowdStep::FollowsPath(*member) ||
            !(member->params.updateFlags & DT_CROWD_OPTIMIZE_TOPO))
            continue;
        member->topologyOptTime += deltaTime;
        if (member->topologyOptTime >= kTopologyInterval &&
            (!due || member->topologyOptTime > due->topologyOptTime))
            due = member;
    }
    if (!due)
        return;
    due->corridor.optimizePathTopology(query_.get(), crowd_->getFilter(due->params.queryFilterType));
    due->topologyOptTime = 0.0f;
}

glm::vec3 NavMeshCrowd::Position(int index) const {
    return ToVec3(Member(index).npos);
}

glm::vec3 NavMeshCrowd::Velocity(int index) const {
    return ToVec3(Member(index).vel);
}

NavMeshCrowd::Request NavMeshCrowd::RequestState(int index) const {
    switch (Member(index).targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
            return Request::Valid;
        case DT_CROWDAGENT_TARGET_FAILED:
            return Request::Failed;
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            return Request::Pending;
        // Also covers members steered by a requested velocity, which have no destination.
        default:
            return Request::None;
    }
}

// Reads the count from the last update, so a change in crowding shows one update late: one
// neighbour gives AsAsked, two give Crowded.
NavMeshCrowd::Steering NavMeshCrowd::SteeringFor(int index) const {
    return Member(index).nneis >= kCrowdedNeighbours ? Steering::Crowded : Steering::AsAsked;
}

// Walks the whole corridor, unlike the update's check of the first few polygons. Replacing a tile
// makes its old references invalid, so a rebuilt tile anywhere along the path gives false even if
// the ground looks the same.
bool NavMeshCrowd::OnIntactPath(int index) const {
    const dtCrowdAgent& member = Member(index);
    const dtNavMesh& mesh = *mesh_->detourMesh();
    const dtPolyRef* corridor = member.corridor.getPath();
    for (int i = 0; i < member.corridor.getPathCount(); ++i) {
        if (!mesh.isValidPolyRef(corridor[i]))
            return false;
    }
    // A partial path with a valid request gives false here, although its polygons all exist.
    return RequestState(index) != Request::Valid || member.corridor.getLastPoly() == member.targetRef;
}

NavMeshPathStatus NavMeshCrowd::PathStatus(int index) const {
    const Request request = RequestState(index);
    if (request == Request::None || request == Request::Failed)
        return NavMeshPathStatus::PathInvalid;
    const dtCrowdAgent& member = Member(index);
    // The target polygon is the one asked for, even when planning stopped short of it, so a
    // mismatch means a partial path.
    return member.corridor.getLastPoly() == member.targetRef ? NavMeshPathStatus::PathComplete
                                                             : NavMeshPathStatus::PathPartial;
}

// Runs to the corridor's own end, not to the requested destination, so a partial path's corners
// stop where the path does.
std::vector<glm::vec3> NavMeshCrowd::Corners(int index) const {
    const dtCrowdAgent& member = Member(index);
    return mesh_->StraightPath(ToVec3(member.npos), ToVec3(member.corridor.getTarget()),
                               member.corridor.getPath(), member.corridor.getPathCount());
}

// `index` must be one that Add returned; the pointer is dereferenced without a check.
const dtCrowdAgent& NavMeshCrowd::Member(int index) const {
    return *crowd_->getAgent(index);
}

// Writes through this reference go straight into Detour's member, so its corridor, target fields
// and state have to be kept consistent by the caller.
dtCrowdAgent& NavMeshCrowd::EditableMember(int index) {
    return *crowd_->getEditableAgent(index);
}
