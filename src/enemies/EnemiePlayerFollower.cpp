/*
 * Steers a raged enemy to the player and tells Enemie when the player enters or leaves attack
 * reach. Each frame renews the destination, then tests the reach, then turns the enemy if an
 * attack is running. Enemie's attack states decide whether a change is reported, so staying in or
 * out of reach raises nothing new.
 */
#include "enemies/EnemiePlayerFollower.h"

#include <glm/geometric.hpp>

#include "enemies/Enemie.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMesh.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

void EnemiePlayerFollower::Awake() {
    enemie = GetComponent<Enemie>();
}

void EnemiePlayerFollower::Update() {
    UpdatePlayerFollow();
    UpdateRotation();
}

void EnemiePlayerFollower::UpdatePlayerFollow() {
    if (!enemie->isSpawned() || enemie->isHitLocked())
        return;
    if (!enemie->isRaged()) {
        isFollowing = false;
        return;
    }
    const glm::vec3 playerPosition = PlayerController::instance->transform().position();
    // Comes before the reach test, which reads the remaining distance to this destination.
    HeadFor(playerPosition);
    if (IsInReach(playerPosition)) {
        isFollowing = false;
        // A running attack is left to finish first, because OnCanAtack restarts the coroutines of
        // EnemieAttack and would cut it short.
        if (enemie->enemieCanAttackState == Enemie::EnemieCanAttackState::Normal &&
            enemie->enemieAttackState != Enemie::EnemieAttackState::Active)
            enemie->OnCanAtack();
    } else {
        isFollowing = true;
        if (enemie->enemieCanAttackState == Enemie::EnemieCanAttackState::Active)
            enemie->OnNotCanAtack();
    }
    enemie->navMeshAgent->speed = enemie->enemieData.followSpeed;
}

void EnemiePlayerFollower::HeadFor(const glm::vec3& playerPosition) {
    NavMeshAgent& agent = *enemie->navMeshAgent;
    if (agent.SetDestination(playerPosition))
        return;
    // When the player's own position is refused, the enemy heads for a mesh point near it.
    if (auto hit = NavMesh::SamplePosition(playerPosition, kPlayerSampleRadius))
        agent.SetDestination(hit->position);
}

// A remaining distance of 0 (no path) counts as out of reach. The straight line is checked first: it
// rules most chasers out without measuring the path, which every chaser would otherwise do every frame.
bool EnemiePlayerFollower::IsInReach(const glm::vec3& playerPosition) const {
    const float reach = enemie->enemieData.hitStartRadius;
    // Written as a negated comparison so that a NaN distance also counts as out of reach.
    if (!(glm::distance(transform().position(), playerPosition) <= reach))
        return false;
    const float remaining = enemie->navMeshAgent->remainingDistance();
    return remaining > 0.0f && remaining <= reach;
}

void EnemiePlayerFollower::UpdateRotation() {
    if (enemie->enemieAttackState != Enemie::EnemieAttackState::Active)
        return;
    glm::vec3 toPlayer = PlayerController::instance->transform().position() - transform().position();
    // Dropping the height keeps the enemy upright. A player straight above or below leaves no
    // direction to turn to.
    toPlayer.y = 0.0f;
    if (toPlayer.x == 0.0f && toPlayer.z == 0.0f)
        return;
    const glm::quat target = MathUtil::LookRotation(toPlayer);
    // At 360 degrees per second, a frame of 1/60 s turns the enemy by at most 6 degrees.
    transform().SetRotation(MathUtil::RotateTowards(transform().rotation(), target,
                                                    enemie->enemieData.rotSpeed * Time::deltaTime()));
}
