/*
 * Switches one enemy between calm and raged. A hit arrives through the subscribed event and
 * enrages at once, while the frame update runs a timed check that tests a raged enemy only for
 * reasons to calm down and a calm one only for reasons to rage. The state itself is held by the
 * enemy, which is read through `isRaged` and changed through `OnBecomeRaged` and `OnStopRaged`.
 */
#include "enemies/EnemieRaging.h"

#include <glm/geometric.hpp>

#include "combat/EnemyHitable.h"
#include "enemies/Enemie.h"
#include "enemies/ExtensionMethods.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "world/Room.h"
#include "world/RoomChecker.h"

void EnemieRaging::Awake() {
    enemie = GetComponent<Enemie>();
    enemyHitable = GetComponent<EnemyHitable>();
    // The random first value spreads the path and ray checks of enemies that wake together over
    // different frames.
    rageUpdateTimer = Random::Range(0.0f, rageUpdateDelay);
    enemyHitable->onGetHit.Subscribe([this] { EnemyHitable_onGetHit(); });
}

void EnemieRaging::Update() {
    UpdateIsRaged();
}

void EnemieRaging::UpdateIsRaged() {
    if (enemie->enemieAttackState == Enemie::EnemieAttackState::Active || !enemie->isSpawned())
        return;
    rageUpdateTimer += Time::deltaTime();
    if (rageUpdateTimer < rageUpdateDelay)
        return;
    // Subtracting instead of zeroing keeps the overshoot: with a delay of 0.2, a timer at 0.21
    // goes on from 0.01, so the average rate holds.
    rageUpdateTimer -= rageUpdateDelay;
    const glm::vec3 playerPosition = PlayerController::instance->transform().position();
    if (enemie->isRaged()) {
        if (ShouldCalmDown(playerPosition))
            enemie->OnStopRaged();
        return;
    }
    if (!IsPlayerOutOfReach() && NoticesPlayer(playerPosition))
        BecomeRaged();
}

void EnemieRaging::BecomeRaged() {
    enemie->OnBecomeRaged();
}

void EnemieRaging::EnemyHitable_onGetHit() {
    if (!enemie->isRaged())
        BecomeRaged();
}

// A path length of -1 (none known) never ends rage.
bool EnemieRaging::ShouldCalmDown(const glm::vec3& playerPosition) const {
    const EnemieData& data = enemie->enemieData;
    return glm::distance(transform().position(), playerPosition) > data.relaxRadius ||
           ExtensionMethods::GetPathRemainingDistance(*enemie->navMeshAgent) > data.relaxDistance ||
           IsPlayerOutOfReach();
}

bool EnemieRaging::NoticesPlayer(const glm::vec3& playerPosition) {
    const float rageRadius = enemie->enemieData.rageRadius;
    // The tests go from cheap to costly. The path test adds to this one: a player 4 units away
    // behind a wall but 12 by path stays unnoticed with a `rageRadius` of 10.
    if (glm::distance(transform().position(), playerPosition) > rageRadius)
        return false;
    if (!NavMesh::CalculatePath(transform().position(), playerPosition, path) ||
        ExtensionMethods::GetPathRemainingDistance(path) >= rageRadius)
        return false;
    return SeesPlayer(playerPosition);
}

bool EnemieRaging::SeesPlayer(const glm::vec3& playerPosition) const {
    const glm::vec3 eye(0.0f, kEyeHeight, 0.0f);
    const glm::vec3 origin = transform().position() + eye;
    const glm::vec3 direction = glm::normalize(playerPosition + eye - origin);
    RaycastHit hit;
    // The hit has to carry the Player tag, so an obstacle reported by the ray blocks the sight. A
    // player beyond `kSightDistance` is not seen, even when `rageRadius` is larger.
    return Physics::Raycast(origin, direction, hit, kSightDistance, rayLayer) && hit.collider &&
           hit.collider->gameObject->CompareTag("Player");
}

// In a safe room or dead, the player can be neither noticed nor chased.
bool EnemieRaging::IsPlayerOutOfReach() {
    const RoomChecker* roomChecker = PlayerController::instance->roomChecker;
    // With no room checker or no current room the player counts as outside a safe room, which
    // leaves death as the only reason.
    const Room* room = roomChecker ? roomChecker->currentRoom.get() : nullptr;
    return (room && room->isSafeRoom) || PlayerHealth::IsPlayerDead();
}
