/*
 * Keeps a navigation mesh, and the crowd walking on it, up to date with the scene. Builds run as
 * background work and share tiles through the cache; Step collects the finished ones, remakes a
 * crowd that has become too small, syncs obstacles and agents into it, updates it and writes the
 * agents back to their transforms. A member's crowdIndex_ is its slot in crowd_, negative while it
 * is off, and must be cleared whenever that crowd is replaced. The crowd exists only on top of a
 * mesh, so code that has checked crowd_ may use mesh_ too.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/application/BackgroundWork.h"
#include "platform/application/ThreadPriority.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCrowd.h"
#include "platform/navigation/NavMeshCrowdWorkers.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSteeringFocus.h"
#include "platform/navigation/NavMeshTileCache.h"
#include "platform/time/Time.h"

namespace {

constexpr int kMinimumCrowdCapacity = 64;
// Transform moves shorter than this are rounding, not someone placing the agent.
constexpr float kOutsideMoveSquared = 1e-6f;
// Slower than this an agent keeps its heading instead of turning to noise.
constexpr float kTurningSpeed = 0.05f;
// A followed destination is planned for afresh at least this often (frames).
constexpr int64_t kFramesBetweenPlans = 30;

glm::vec3 Horizontal(glm::vec3 vector) {
    vector.y = 0.0f;
    return vector;
}

float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace

NavigationWorld::NavigationWorld()
    : crowdWorkers_(std::make_unique<NavMeshCrowdWorkers>(NavMeshCrowdWorkers::DefaultThreadCount())) {}

NavigationWorld::~NavigationWorld() = default;

std::shared_ptr<AsyncOperation> NavigationWorld::StartBuild(const NavMeshSurface& surface,
                                                            NavMeshGeometry geometry,
                                                            const NavMeshBuildSettings& settings) {
    auto operation = std::make_shared<AsyncOperation>();
    // A rebuild of the surface in use goes into the mesh in use tile by tile; any other build comes in
    // whole, and the worker makes that mesh ready too.
    const bool comesInWhole = !mesh_ || meshSurface_ != &surface;
    // TileCacheFor runs here, while the capture is made, not on the worker: tileCache_ itself has
    // no lock. The work owns its geometry and a share of the cache, so it depends on neither the
    // surface nor this object's later choice of cache.
    auto work = [geometry = std::move(geometry), settings, tiles = TileCacheFor(surface, settings),
                 comesInWhole] {
        Built built{NavMeshBuilder::Build(geometry, settings, tiles.get()), nullptr};
        if (built.tiles && comesInWhole)
            built.whole = NavMeshData::Create(built.tiles);
        return built;
    };
    // Sequences start at 1 and installedSequence_ at 0, so the first build always counts as newer.
    builds_.push_back(
        Build{BuildWork::Start(std::move(work), WorkerPriority()), operation, ++buildsStarted_, &surface});
    return operation;
}

void NavigationWorld::PrepareBuild(const NavMeshSurface& surface, NavMeshGeometry geometry,
                                   const NavMeshBuildSettings& settings) {
    if (!BackgroundWork::kThreadsAvailable)
        return;  // it would hold up the frame that asked for it
    DropFinishedPreparations();
    auto work = [geometry = std::move(geometry), settings, tiles = TileCacheFor(surface, settings),
                 setPriority = WorkerPriority()] {
        setPriority();
        // The returned tile set is dropped on purpose; what lasts is the tiles it left in the
        // shared cache, where a later StartBuild claims them.
        NavMeshBuilder::Build(geometry, settings, tiles.get());
    };
    preparations_.push_back(BackgroundWork::Start(std::move(work)));
}

NavigationWorld::PrioritySetter NavigationWorld::WorkerPriority() const {
    // The empty lambda captures nothing, so it converts to the same plain function pointer and a
    // worker has something to call in both cases.
    return buildsYieldToFrames_ ? LowerThisThreadsPriority : [] {};
}

std::shared_ptr<NavMeshTileCache> NavigationWorld::TileCacheFor(const NavMeshSurface& surface,
                                                                const NavMeshBuildSettings& settings) {
    // Tiles depend on the settings they were built with, so a change of settings needs a new cache
    // as much as a change of surface does. Only one cache is kept: going back to an earlier
    // surface starts from nothing.
    if (!tileCache_ || tileCacheSurface_ != &surface || tileCache_->settings() != settings) {
        tileCache_ = std::make_shared<NavMeshTileCache>(settings);
        tileCacheSurface_ = &surface;
    }
    return tileCache_;
}

void NavigationWorld::DropFinishedPreparations() {
    std::erase_if(preparations_, [](const std::future<void>& preparation) {
        // Waiting for zero seconds asks for the state without blocking the frame.
        return preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void NavigationWorld::Forget(const NavMeshSurface& surface) {
    for (Build& build : builds_) {
        if (build.surface != &surface)
            continue;
        // The build stays in the list until its work is ready, and InstallFinishedBuilds then
        // discards it because of this null. Clearing the pointer also keeps a new surface at the
        // same address from being taken for the old one.
        build.surface = nullptr;
        build.operation->MarkDone();  // its result will never be used: nobody is to wait for it
    }
    if (tileCacheSurface_ == &surface) {
        tileCache_.reset();  // builds still under way keep it until they end
        tileCacheSurface_ = nullptr;
    }
    // An empty Built runs through Install's replacement path, which drops both mesh and crowd. The
    // agents stay registered, off the crowd, and can join again when another mesh comes in.
    if (meshSurface_ == &surface)
        Install(Built{}, nullptr);
}

void NavigationWorld::StepOncePerFrame() {
    // steppedFrame_ starts at -1, so frame 0 is stepped as well. Calling Step directly does not
    // mark the frame.
    if (Time::frameCount() == steppedFrame_)
        return;
    steppedFrame_ = Time::frameCount();
    Step(Time::deltaTime());
}

void NavigationWorld::Step(float deltaTime) {
    InstallFinishedBuilds();
    // Checked on every step, not just when members are added, because a member's radius can change
    // while it is registered.
    if (crowd_ && !CrowdFits())
        RemakeCrowd();
    // RemakeCrowd may have left no crowd, hence the test after it. The negated comparison turns
    // away zero, negative and NaN times, which protects the division by deltaTime in SyncObstacle;
    // finished builds have been installed by then even so.
    if (!crowd_ || !(deltaTime > 0.0f))
        return;
    // Obstacles and agents are synced before the update, so the crowd moves with this frame's
    // positions and parameters, and the focus is read before SyncAgent measures distances from it.
    for (NavMeshObstacle* obstacle : obstacles_)
        SyncObstacle(*obstacle, deltaTime);
    if (focus_)
        focusPosition_ = focus_->transform().position();
    for (NavMeshAgent* agent : agents_)
        SyncAgent(*agent);
    crowd_->Update(deltaTime, *crowdWorkers_);
    for (NavMeshAgent* agent : agents_)
        WriteBack(*agent, deltaTime);
}

void NavigationWorld::SetCrowdThreads(int threads) {
    crowdWorkers_ = std::make_unique<NavMeshCrowdWorkers>(threads);
}

void NavigationWorld::WaitForBuilds() const {
    for (const Build& build : builds_)
        build.work.RunHereOrWait();
}

void NavigationWorld::InstallFinishedBuilds() {
    for (auto build = builds_.begin(); build != builds_.end();) {
        if (!build->work.isReady()) {
            ++build;
            continue;
        }
        Built built = build->work.Get();
        // With builds 1 and 2 under way and 2 ready first, installedSequence_ becomes 2; when 1
        // arrives later, 1 > 2 fails and its result is dropped.
        if (build->surface && build->sequence > installedSequence_) {
            installedSequence_ = build->sequence;
            Install(std::move(built), build->surface);
        }
        // Marked after Install, so whoever sees the operation done finds the mesh already in use.
        build->operation->MarkDone();
        build = builds_.erase(build);
    }
}

void NavigationWorld::Install(Built built, const NavMeshSurface* surface) {
    // The remembered location names a polygon of the mesh as it was. It has to go before the crowd
    // is carried over or remade, since agents joining again ask NearestStanding for their
    // destinations.
    lastStanding_.reset();
    // A rebuild of the mesh in use changes only its tiles that changed, under the crowd.
    if (built.tiles && mesh_ && meshSurface_ == surface && built.tiles->settings() == mesh_->settings()) {
        if (mesh_->Update(built.tiles))
            CarryCrowdOntoChangedTiles();
        return;
    }
    // A rebuild with changed settings gets here too: StartBuild compares only surfaces, so the
    // worker made no whole mesh for it.
    if (built.tiles && !built.whole)  // the mesh it was to go into has gone meanwhile
        built.whole = NavMeshData::Create(built.tiles);
    mesh_ = std::move(built.whole);
    meshSurface_ = surface;
    RemakeCrowd();
}

void NavigationWorld::CarryCrowdOntoChangedTiles() {
    if (!crowd_)
        return;
    for (NavMeshAgent* agent : agents_) {
        // An agent on polygons that went, or on a way that stopped short, joins again and plans anew.
        if (agent->crowdIndex_ >= 0 && crowd_->OnIntactPath(agent->crowdIndex_))
            continue;
        // Both are read through crowdIndex_, which Leave clears, so they must be taken first. An
        // agent that was off the crowd also comes this way and gets another try from its
        // transform, at zero velocity.
        const glm::vec3 position = NextPosition(*agent);
        const glm::vec3 velocity = Velocity(*agent);
        Leave(*agent);
        Join(*agent, position, velocity);
    }
}

size_t NavigationWorld::MemberCount() const {
    return agents_.size() + obstacles_.size();
}

float NavigationWorld::LargestMemberRadius() const {
    // Never below twice the surface's radius: Detour also sizes from it how far it looks for the mesh
    // around a member that lost its polygon.
    float largest = 2.0f * mesh_->settings().agentRadius;
    for (const NavMeshAgent* agent : agents_)
        largest = std::max(largest, agent->radius);
    for (const NavMeshObstacle* obstacle : obstacles_)
        largest = std::max(largest, obstacle->radius);
    return largest;
}

bool NavigationWorld::CrowdFits() const {
    // Only too small a crowd fails this test; one that has lost members keeps its size until
    // something else remakes it.
    return static_cast<size_t>(crowd_->capacity()) >= MemberCount() &&
           crowd_->maxAgentRadius() >= LargestMemberRadius();
}

void NavigationWorld::RemakeCrowd() {
    struct Carried {
        glm::vec3 position, velocity;
    };
    // Entries follow the order of agents_ and are matched by index when the agents join again.
    // Everything must be read before the indices are cleared and the old crowd is destroyed.
    std::vector<Carried> carried;
    for (NavMeshAgent* agent : agents_) {
        const bool on = crowd_ && agent->crowdIndex_ >= 0;
        carried.push_back(
            {NextPosition(*agent), on ? crowd_->Velocity(agent->crowdIndex_) : glm::vec3(0.0f)});
        agent->crowdIndex_ = -1;
    }
    // Obstacles are not joined here; SyncObstacle adds them again on its next pass.
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->crowdIndex_ = -1;
    crowd_.reset();
    if (!mesh_)
        return;

    // Rounding up to a power of two leaves room to grow: 65 members get 128 slots, so the crowd is
    // not remade for each newcomer. Up to 64 members get the minimum of 64.
    const size_t capacity = std::bit_ceil(std::max<size_t>(MemberCount(), kMinimumCrowdCapacity));
    crowd_ = NavMeshCrowd::Create(mesh_, static_cast<int>(capacity), LargestMemberRadius());
    if (!crowd_)
        return;
    for (size_t i = 0; i < agents_.size(); ++i)
        Join(*agents_[i], carried[i].position, carried[i].velocity);
}

bool NavigationWorld::Join(NavMeshAgent& agent, const glm::vec3& position, const glm::vec3& velocity) {
    const auto ground = mesh_->FindNearestStanding(position);
    if (!ground)
        return false;
    agent.crowdIndex_ =
        crowd_->Add(*ground, NavMeshCrowd::AgentParams(agent, false, NavMeshCrowd::Steering::AsAsked));
    if (agent.crowdIndex_ < 0)
        return false;
    crowd_->SetVelocity(agent.crowdIndex_, velocity);
    // Takes the transform's position, not the ground point, so that the gap between them is not
    // read as an outside move by the next SyncAgent.
    agent.syncedPosition_ = agent.transform().position();
    // A destination survives leaving and joining, but is given up when the mesh or the crowd no
    // longer accepts it.
    if (agent.hasDestination_ && !RequestDestination(agent))
        agent.hasDestination_ = false;
    return true;
}

// Returns whether the agent is on the crowd afterwards, so callers may use crowdIndex_ only after
// true. It can be called at every step; an agent with no ground near it simply tries again.
bool NavigationWorld::JoinIfOff(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0)
        return true;
    return crowd_ && Join(agent, agent.transform().position(), glm::vec3(0.0f));
}

void NavigationWorld::Leave(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->Remove(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavigationWorld::Leave(NavMeshObstacle& obstacle) {
    if (crowd_ && obstacle.crowdIndex_ >= 0)
        crowd_->Remove(obstacle.crowdIndex_);
    obstacle.crowdIndex_ = -1;
}

bool NavigationWorld::RequestDestination(NavMeshAgent& agent) {
    const auto target = NearestStanding(agent.destination_);
    if (!target || !crowd_->SetTarget(agent.crowdIndex_, *target))
        return false;
    // Stores the point on the mesh, not the one asked for, so distances are later measured to
    // somewhere an agent can stand.
    agent.destination_ = target->position;
    return true;
}

bool NavigationWorld::PlanTo(NavMeshAgent& agent, const NavMeshData::Location& target) {
    const int64_t frame = Time::frameCount();
    // Sliding needs an earlier destination to slide from, and is allowed only before the due
    // frame. If MoveTarget fails, control falls through to a full plan.
    if (agent.hasDestination_ && frame < agent.fullPlanDue_ && crowd_->MoveTarget(agent.crowdIndex_, target))
        return true;
    if (!crowd_->SetTarget(agent.crowdIndex_, target))
        return false;
    // The next full plan falls on a frame of the agent's own phase, so a crowd set going at once spreads
    // its plans over the frames.
    agent.fullPlanDue_ = frame + kFramesBetweenPlans - (frame + agent.crowdIndex_) % kFramesBetweenPlans;
    return true;
}

std::optional<NavMeshData::Location> NavigationWorld::NearestStanding(const glm::vec3& point) {
    // Points are compared exactly, and a failed search is remembered too, so a crowd sent to an
    // unreachable point searches once instead of once per agent.
    if (!lastStanding_ || lastStanding_->point != point)
        lastStanding_ = StandingAnswer{point, mesh_->FindNearestStanding(point)};
    return lastStanding_->found;
}

void NavigationWorld::Add(NavMeshAgent& agent) {
    agent.world_ = this;
    agent.hasDestination_ = false;
    // Registered before CrowdFits is asked, so the new agent's slot and radius count and
    // RemakeCrowd joins it along with the others.
    agents_.push_back(&agent);
    if (crowd_ && !CrowdFits())
        RemakeCrowd();
    else
        JoinIfOff(agent);
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    Leave(agent);
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    obstacle.world_ = this;
    obstacle.crowdIndex_ = -1;
    obstacles_.push_back(&obstacle);
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    Leave(obstacle);
    std::erase(obstacles_, &obstacle);
    obstacle.world_ = nullptr;
}

void NavigationWorld::Add(NavMeshSteeringFocus& focus) {
    if (focus_)
        focus_->world_ = nullptr;
    focus.world_ = this;
    focus_ = &focus;
}

void NavigationWorld::Remove(NavMeshSteeringFocus& focus) {
    // A focus displaced by a later Add may still be removed, and must not clear its successor.
    if (focus_ == &focus)
        focus_ = nullptr;
    focus.world_ = nullptr;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    if (!JoinIfOff(agent))
        return false;
    const auto found = NearestStanding(target);
    // PlanTo must run before hasDestination_ is set, because it reads the old value to decide
    // whether there is a path to slide. A failure here returns before either destination field is
    // written.
    if (!found || !PlanTo(agent, *found))
        return false;
    agent.destination_ = found->position;
    agent.hasDestination_ = true;
    return true;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    Leave(agent);
    agent.hasDestination_ = false;
    const auto ground = mesh_ ? mesh_->FindNearestStanding(position) : std::nullopt;
    // The transform moves even when no ground is found; the agent then stays off the crowd and the
    // result is false.
    agent.transform().SetPosition(ground ? ground->position : position);
    agent.syncedPosition_ = agent.transform().position();
    return ground && JoinIfOff(agent);
}

glm::vec3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
    // A non-negative index implies a live crowd_, as RemakeCrowd clears the indices before it
    // drops the crowd. The index test therefore guards the pointer too, here and in the queries
    // below.
    return agent.crowdIndex_ >= 0 ? crowd_->Velocity(agent.crowdIndex_) : glm::vec3(0.0f);
}

glm::vec3 NavigationWorld::NextPosition(const NavMeshAgent& agent) const {
    return agent.crowdIndex_ >= 0 ? crowd_->Position(agent.crowdIndex_) : agent.transform().position();
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
    return agent.crowdIndex_ >= 0 && agent.hasDestination_ &&
           crowd_->RequestState(agent.crowdIndex_) == NavMeshCrowd::Request::Pending;
}

bool NavigationWorld::HasPath(const NavMeshAgent& agent) const {
    return agent.crowdIndex_ >= 0 && agent.hasDestination_ &&
           crowd_->RequestState(agent.crowdIndex_) == NavMeshCrowd::Request::Valid;
}

NavMeshPathStatus NavigationWorld::PathStatus(const NavMeshAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_)
        return NavMeshPathStatus::PathInvalid;
    return crowd_->PathStatus(agent.crowdIndex_);
}

NavMeshPath NavigationWorld::Path(const NavMeshAgent& agent) const {
    NavMeshPath path;
    path.status = PathStatus(agent);
    if (path.status != NavMeshPathStatus::PathInvalid)
        path.corners = crowd_->Corners(agent.crowdIndex_);
    return path;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    // Infinity keeps a comparison with a stopping distance from succeeding while the path is still
    // being planned. Having no path gives 0, so callers that must tell this from arrival need
    // HasPath.
    if (PathPending(agent))
        return std::numeric_limits<float>::infinity();
    if (!HasPath(agent))
        return 0.0f;
    return PathLength(crowd_->Corners(agent.crowdIndex_));
}

bool NavigationWorld::WithinStoppingDistance(const NavMeshAgent& agent) const {
    // HasPath is needed because RemainingDistance gives 0 without a path, which would pass for
    // having arrived.
    if (!(agent.stoppingDistance > 0.0f) || !HasPath(agent))
        return false;
    // The straight line is never longer than the path, so most agents are ruled out without a path query.
    const glm::vec3 position = crowd_->Position(agent.crowdIndex_);
    return glm::distance(position, agent.destination_) <= agent.stoppingDistance &&
           RemainingDistance(agent) <= agent.stoppingDistance;
}

void NavigationWorld::SyncObstacle(NavMeshObstacle& obstacle, float deltaTime) {
    const glm::vec3 position = obstacle.transform().position();
    const auto ground = mesh_->FindNearestStanding(position);
    if (!ground) {
        Leave(obstacle);
        return;
    }
    // Velocity stays zero on the step an obstacle joins, since lastPosition_ may date from long
    // before. After that, a move of 0.5 units in 0.1 seconds gives 5 units per second.
    glm::vec3 velocity(0.0f);
    if (obstacle.crowdIndex_ < 0)
        obstacle.crowdIndex_ = crowd_->Add(*ground, NavMeshCrowd::ObstacleParams(obstacle));
    else
        velocity = Horizontal(position - obstacle.lastPosition_) / deltaTime;
    obstacle.lastPosition_ = position;
    if (obstacle.crowdIndex_ < 0)
        return;
    crowd_->SetParams(obstacle.crowdIndex_, NavMeshCrowd::ObstacleParams(obstacle));
    // The obstacle keeps its own x and z, and takes only its height and polygon from the ground
    // found.
    crowd_->Place(obstacle.crowdIndex_, ground->polygon, {position.x, ground->position.y, position.z},
                  velocity);
}

void NavigationWorld::SyncAgent(NavMeshAgent& agent) {
    const glm::vec3 outsideMove = agent.transform().position() - agent.syncedPosition_;
    // The limit is a squared length, so moves of up to 0.001 units are ignored. With
    // updatePosition off, the transform may part from the crowd without the agent being made to
    // join again.
    if (agent.updatePosition && glm::dot(outsideMove, outsideMove) > kOutsideMoveSquared)
        Leave(agent);  // it joins again below, where the transform now is
    if (!JoinIfOff(agent))
        return;
    const bool halted = agent.isStopped || WithinStoppingDistance(agent);
    const auto steering =
        SteersAsCrowded(agent) ? NavMeshCrowd::Steering::Crowded : NavMeshCrowd::Steering::AsAsked;
    crowd_->SetParams(agent.crowdIndex_, NavMeshCrowd::AgentParams(agent, halted, steering));
    if (halted)
        crowd_->SetVelocity(agent.crowdIndex_, glm::vec3(0.0f));
    // Recorded just before the update, so WriteBack can tell whether the crowd moved the agent.
    agent.crowdPosition_ = crowd_->Position(agent.crowdIndex_);
}

bool NavigationWorld::SteersAsCrowded(const NavMeshAgent& agent) const {
    if (crowd_->SteeringFor(agent.crowdIndex_) == NavMeshCrowd::Steering::Crowded)
        return true;
    if (!focus_)
        return false;
    const glm::vec3 offset = Horizontal(crowd_->Position(agent.crowdIndex_) - focusPosition_);
    // Compares squares to avoid a root. With a range of 20, a horizontal offset of 12 and 16 gives
    // 144 + 256 = 400, which is not beyond it; height plays no part.
    return glm::dot(offset, offset) > focus_->fineSteeringRange * focus_->fineSteeringRange;
}

void NavigationWorld::WriteBack(NavMeshAgent& agent, float deltaTime) {
    if (agent.crowdIndex_ < 0)
        return;
    const glm::vec3 position = crowd_->Position(agent.crowdIndex_);
    // Only a crowd that moved the agent writes it, so a halted agent's transform can be placed by hand.
    if (agent.updatePosition && position != agent.crowdPosition_) {
        agent.transform().SetPosition(position);
        // Read back from the transform rather than copied from the crowd, so the next SyncAgent
        // compares like with like.
        agent.syncedPosition_ = agent.transform().position();
    }
    const glm::vec3 heading = Horizontal(crowd_->Velocity(agent.crowdIndex_));
    // The speed limit also keeps a zero heading away from LookRotation. Dropping the vertical part
    // keeps agents upright on slopes.
    if (agent.updateRotation && glm::length(heading) > kTurningSpeed) {
        Transform& transform = agent.transform();
        const glm::quat facing = MathUtil::LookRotation(heading);
        // The turn is scaled by time: an angularSpeed of 120 at a deltaTime of 0.05 gives 6 for
        // this step.
        transform.SetRotation(
            MathUtil::RotateTowards(transform.rotation(), facing, agent.angularSpeed * deltaTime));
    }
}
