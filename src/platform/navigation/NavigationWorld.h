#pragma once

#include <cstdint>
#include <future>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/application/TakeableWork.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/objects/AsyncOperation.h"

class NavMeshAgent;
class NavMeshCrowd;
class NavMeshCrowdWorkers;
class NavMeshObstacle;
class NavMeshSteeringFocus;
class NavMeshSurface;
class NavMeshTileCache;

// The scene's navigation service: the navigation mesh in use, its rebuilds and the crowd of agents and
// obstacles on it.
//
// A rebuild runs on a worker thread from a geometry snapshot: it builds only the mesh tiles whose
// triangles no earlier build (or build made ahead) of the surface met, and for a mesh that comes in whole
// makes that mesh ready to use. The main thread polls it at the start of each step, between frames: a rebuild
// of the surface in use replaces just the changed tiles in the mesh in use, under the crowd, and only agents
// whose path crossed them plan again; a first mesh (or another surface's) comes in whole with the crowd made
// again on it, every agent where it stood, at its velocity, heading for its destination, so walking carries
// on. Builds replace each other in the order they were started: one that finishes after a later one is
// dropped (its operation is still marked done).
class NavigationWorld {
  public:
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // Builds a mesh for `surface` from `geometry` on the worker; the operation is done once the mesh is
    // in use.
    std::shared_ptr<AsyncOperation> StartBuild(const NavMeshSurface& surface, NavMeshGeometry geometry,
                                               const NavMeshBuildSettings& settings);
    // Builds ahead, in the background, the tiles of `geometry` that no build of `surface` has made, for a
    // later build that meets the same triangles to take ready: a guess at geometry to come. Puts nothing
    // in use. Does nothing where there are no threads.
    void PrepareBuild(const NavMeshSurface& surface, NavMeshGeometry geometry,
                      const NavMeshBuildSettings& settings);
    // Whether build workers run at lowered priority, leaving the cores to the frames (so by default). A
    // run whose every frame waits for the builds under way has nothing to leave them to: its builds are
    // better off at the frames' own priority, out of reach of other programs' work.
    void SetBuildsYieldToFrames(bool yield) { buildsYieldToFrames_ = yield; }
    // A destroyed surface takes its mesh with it; its builds still running are dropped (and done).
    void Forget(const NavMeshSurface& surface);
    // Steps with this frame's time, once per frame however many components ask.
    void StepOncePerFrame();
    // Swaps in finished builds, then moves the crowd by `deltaTime` seconds and writes the agents back.
    void Step(float deltaTime);
    // Threads the crowd's update shares its per-agent work out to, the calling one included (at least
    // one); a few by default. Agents move the same for any number.
    void SetCrowdThreads(int threads);
    // The mesh in use; nullptr before the first build and when nothing is walkable.
    const NavMeshData* mesh() const { return mesh_.get(); }
    // Blocks until every build started has finished (they are put in use by the next Step). A build no
    // worker has begun yet is run here, on the caller's thread: it is waited for anyway.
    void WaitForBuilds() const;
    // Builds started whose results have not been collected yet.
    size_t runningBuildCount() const { return builds_.size(); }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void Add(NavMeshSteeringFocus& focus);
    void Remove(NavMeshSteeringFocus& focus);

    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    glm::vec3 Velocity(const NavMeshAgent& agent) const;
    glm::vec3 NextPosition(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;
    NavMeshPath Path(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

  private:
    // What a build gives: its tiles (nullptr when nothing is walkable) and, for a mesh that is to come in
    // whole, that mesh.
    struct Built {
        std::shared_ptr<const NavMeshTileSet> tiles;
        std::unique_ptr<NavMeshData> whole;
    };
    using BuildWork = TakeableWork<Built>;
    struct Build {
        BuildWork work;
        std::shared_ptr<AsyncOperation> operation;
        uint64_t sequence;
        const NavMeshSurface* surface;  // nullptr once the surface is gone
    };

    void InstallFinishedBuilds();
    // The tiles built for `surface` with `settings`; a fresh store for another surface or settings.
    std::shared_ptr<NavMeshTileCache> TileCacheFor(const NavMeshSurface& surface,
                                                   const NavMeshBuildSettings& settings);
    void DropFinishedPreparations();
    // What a build worker runs first, to set its priority.
    using PrioritySetter = void (*)();
    PrioritySetter WorkerPriority() const;
    void Install(Built built, const NavMeshSurface* surface);
    // After tiles changed under the crowd: agents whose path crossed them (or ended short of its
    // destination) join again where they stand and plan anew; the others walk on untouched.
    void CarryCrowdOntoChangedTiles();
    size_t MemberCount() const;
    float LargestMemberRadius() const;
    bool CrowdFits() const;
    // Makes the crowd again, sized for every registered member, keeping the agents' positions, velocities
    // and destinations.
    void RemakeCrowd();
    bool Join(NavMeshAgent& agent, const glm::vec3& position, const glm::vec3& velocity);
    bool JoinIfOff(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Leave(NavMeshObstacle& obstacle);
    bool RequestDestination(NavMeshAgent& agent);
    // Heads the agent for `target`: a destination that moved a little is followed by sliding the end of
    // the path after it, as a chase does every frame; the whole path is planned again when the slide
    // fails and, staggered across the agents, every kFramesBetweenPlans frames, so that a path grown
    // along the target's trail is straightened.
    bool PlanTo(NavMeshAgent& agent, const NavMeshData::Location& target);
    // The mesh point nearest `point`, remembered for the last point asked: a crowd chasing one character
    // asks for the same point once per member.
    std::optional<NavMeshData::Location> NearestStanding(const glm::vec3& point);
    bool WithinStoppingDistance(const NavMeshAgent& agent) const;
    void SyncObstacle(NavMeshObstacle& obstacle, float deltaTime);
    void SyncAgent(NavMeshAgent& agent);
    // Crowded, or too far from the focus to be watched closely.
    bool SteersAsCrowded(const NavMeshAgent& agent) const;
    void WriteBack(NavMeshAgent& agent, float deltaTime);

    std::shared_ptr<NavMeshData> mesh_;
    const NavMeshSurface* meshSurface_ = nullptr;  // the surface mesh_ was built for
    std::unique_ptr<NavMeshCrowd> crowd_;
    std::unique_ptr<NavMeshCrowdWorkers> crowdWorkers_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    NavMeshSteeringFocus* focus_ = nullptr;
    glm::vec3 focusPosition_{0.0f};  // read once a step
    std::vector<Build> builds_;
    std::vector<std::future<void>> preparations_;  // builds made ahead, still running
    bool buildsYieldToFrames_ = true;
    std::shared_ptr<NavMeshTileCache> tileCache_;
    const NavMeshSurface* tileCacheSurface_ = nullptr;
    struct StandingAnswer {
        glm::vec3 point;
        std::optional<NavMeshData::Location> found;
    };
    std::optional<StandingAnswer> lastStanding_;  // of the mesh in use
    uint64_t buildsStarted_ = 0;
    uint64_t installedSequence_ = 0;
    int64_t steppedFrame_ = -1;
};
