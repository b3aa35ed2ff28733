/*
 * Runs wandering as a chain of coroutines: choosing a point starts the walk routine, which walks,
 * stands and asks for the next point, while a failed choice starts a short retry. `isWalking` and
 * `isStaying` lock the chain, since a new point is refused while either is set, so they are
 * cleared before the next one is requested. The rage events subscribed in `Awake` cut the chain
 * and later restart it through a delayed routine.
 */
#include "enemies/EnemieWalking.h"

#include "core/WorldsController.h"
#include "enemies/Enemie.h"
#include "enemies/EnemiesWalkController.h"
#include "enemies/ExtensionMethods.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "player/NavigationController.h"

void EnemieWalking::Awake() {
    enemie = GetComponent<Enemie>();
    enemie->onStartRaged.Subscribe([this] { StopWalk(); });
    enemie->onStopRaged.Subscribe([this] { ResumeWalkDelayed(); });
}

template <class Offset>
std::optional<glm::vec3> EnemieWalking::FindWalkPoint(const Offset& offset) const {
    const std::vector<glm::vec3>& directions = EnemiesWalkController::instance->checkNormals;
    const int count = static_cast<int>(directions.size());
    const int start = Random::Range(0, count);
    const glm::vec3 position = transform().position();
    for (int i = 0; i < count; ++i) {
        const glm::vec3& direction = directions[static_cast<size_t>((start + i) % count)];
        // Returns the mesh point found near the offset position, not that position itself, so the
        // real walk can be a little shorter or longer than asked.
        if (auto hit =
                NavMesh::SamplePosition(position + offset(direction), enemie->enemieData.walkSampleRadius))
            return hit->position;
    }
    return std::nullopt;
}

void EnemieWalking::SetNextWalkPoint() {
    if (isWalking || isStaying || enemie->isRaged())
        return;
    const float walkDistance = enemie->enemieData.walkDistance;
    const auto point =
        FindWalkPoint([walkDistance](const glm::vec3& direction) { return direction * walkDistance; });
    // Neither flag is set on failure, so the retry gets past the guard above.
    if (!point) {
        StartCoroutine(ReckeckRoutine());
        return;
    }
    nextDestination = *point;
    enemie->navMeshAgent->SetDestination(nextDestination);
    enemie->ResumeAgent();
    isWalking = true;
    isStaying = false;
    StartCoroutine(WalkRoutine());
}

Routine EnemieWalking::WalkRoutine() {
    float walkTime = 0.0f;
    for (;;) {
        // Random steps keep many enemies from measuring their paths in the same frame. The time
        // limit is tested only between steps, so a walk can outlast `maxWalkTime` by up to about
        // half a second.
        const float step = Random::Range(kWalkCheckMinSeconds, kWalkCheckMaxSeconds);
        co_await WaitForSeconds(step);
        walkTime += step;
        const float remaining = ExtensionMethods::GetPathRemainingDistance(*enemie->navMeshAgent);
        // An unknown path length of -1 also passes the first test when `walkMinDist` is 0 or more,
        // so an enemy without a valid path stops here instead of using up its walk time.
        if (remaining <= enemie->enemieData.walkMinDist || walkTime >= enemie->enemieData.maxWalkTime)
            break;
    }
    enemie->StopAgent();
    isWalking = false;
    isStaying = true;
    co_await WaitForSeconds(enemie->enemieData.walkStayTimeRange.getRandomValue());
    isStaying = false;
    SetNextWalkPoint();
}

Routine EnemieWalking::ReckeckRoutine() {
    co_await WaitForSeconds(kRecheckSeconds);
    SetNextWalkPoint();
}

void EnemieWalking::ResumeWalk() {
    isWalking = isStaying = false;
    SetNextWalkPoint();
}

void EnemieWalking::StopWalk() {
    // Ends any pending walk, stand or retry, which could otherwise stop the agent or give it a
    // wander point during the chase. The agent is resumed because rage may begin while it is
    // standing.
    StopAllCoroutines();
    enemie->ResumeAgent();
    isWalking = isStaying = false;
}

void EnemieWalking::ResumeWalkDelayed() {
    // Set for the whole delay, so `SetNextWalkPoint` refuses calls from elsewhere until the
    // routine clears it.
    isStaying = true;
    enemie->ResumeAgent();
    StartCoroutine(DelayedWalkRoutine(enemie->enemieData.relaxStayTimeRange.getRandomValue()));
}

Routine EnemieWalking::DelayedWalkRoutine(float stayDelay) {
    // The agent still moves during this first wait and stands during the second: with 2 and 3
    // seconds drawn, the next walk begins 5 seconds after the call.
    co_await WaitForSeconds(stayDelay);
    enemie->StopAgent();
    co_await WaitForSeconds(enemie->enemieData.walkStayTimeRange.getRandomValue());
    isWalking = isStaying = false;
    SetNextWalkPoint();
}

void EnemieWalking::SetAtRandomPointOnStartAndSetNextWalkPoint() {
    StartCoroutine(SetAtRandomPointOnStartAndSetNextWalkPointRoutine());
}

Routine EnemieWalking::SetAtRandomPointOnStartAndSetNextWalkPointRoutine() {
    co_await NextFrame();
    // Points are looked up on the mesh only after the navigation operation reports that it is
    // done.
    co_await WaitUntil(IsNavigationReady);
    PlaceAtRandomPoint();
    co_await DelayedWalkRoutine(enemie->enemieData.relaxStayTimeRange.getRandomValue());
}

// Somewhere within about a walk's distance, turned to a random heading.
void EnemieWalking::PlaceAtRandomPoint() {
    const float walkDistance = enemie->enemieData.walkDistance;
    const auto point = FindWalkPoint([walkDistance](const glm::vec3& direction) {
        // With a `walkDistance` of 4, the forward direction gives a point 2 to 6 units ahead and
        // up to 2 to either side, before it is moved onto the mesh.
        const float half = walkDistance / 2.0f;
        return direction * walkDistance +
               glm::vec3(Random::Range(-half, half), 0.0f, Random::Range(-half, half));
    });
    if (!point)
        return;
    // The agent and the transform get the same point so that they agree. Without a point the enemy
    // stays where it was spawned.
    enemie->navMeshAgent->Warp(*point);
    transform().SetPositionAndRotation(*point, MathUtil::Euler({0.0f, Random::Range(0.0f, 360.0f), 0.0f}));
}

bool EnemieWalking::IsNavigationReady() {
    const WorldsController* worlds = WorldsController::instance;
    const NavigationController* navigation = worlds ? worlds->navigationController.get() : nullptr;
    return navigation && navigation->asyncOperation && navigation->asyncOperation->isDone();
}
