/*
 * Brings an enemy into its room in one of two ways. The flight masks the colliders, moves the
 * transform along the curve frame by frame and finishes in `EndSpawn`, which frees the spawn
 * point, starts the walking and restores the layers. The fast way goes straight to the path's end
 * and leaves it to the walking code to scatter the enemy. Both remember the owning room spawner
 * for a later replacement.
 */
#include "enemies/EnemySpawn.h"

#include "enemies/Enemie.h"
#include "enemies/EnemieAnims.h"
#include "enemies/EnemieRoomSpawner.h"
#include "enemies/EnemieSpawner.h"
#include "enemies/EnemieWalking.h"
#include "enemies/EnemyLayer.h"
#include "enemies/SpawnSettings.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

void EnemySpawn::Awake() {
    enemie = GetComponent<Enemie>();
}

void EnemySpawn::StartSpawn(SpawnSettings& settings, EnemieSpawner* spawner, EnemieRoomSpawner* roomSpawner,
                            Room* room) {
    enemieSpawner = spawner;
    enemieRoomSpawner = roomSpawner;
    enemieRoom = room;
    isSpawning = true;
    enemie->OnSTartSpawn();
    GetComponent<EnemyLayer>()->SetSpawnLayer();
    if (!settings.animKey.empty())
        GetComponent<EnemieAnims>()->TriggerAnimation(settings.animKey);
    transform().SetPosition(settings.bezierCurve.GetPointAtFraction(0.0f));
    SetRotation(settings.bezierCurve);
    StartCoroutine(SpawnRoutine(settings));
}

// `settings` is used by reference until the flight ends, so it must outlive the flight.
Routine EnemySpawn::SpawnRoutine(SpawnSettings& settings) {
    for (float t = 0.0f;;) {
        t += Time::deltaTime();
        // Half a second into a 2-second flight the curve is evaluated at 0.25. Moving before the
        // end test lets the last frame still place the enemy.
        transform().SetPosition(
            settings.bezierCurve.GetPointAtFraction(settings.spawnCurve.Evaluate(t / settings.spawnTime)));
        if (t >= settings.spawnTime)
            break;
        co_await NextFrame();
    }
    EndSpawn();
}

void EnemySpawn::EndSpawn() {
    isSpawning = false;
    enemie->OnEndSpawn();
    enemieSpawner->OnEndSpawn();
    GetComponent<EnemieWalking>()->ResumeWalk();
    GetComponent<EnemyLayer>()->SetEnemyLayer();
}

void EnemySpawn::StartSpawnFast(SpawnSettings& settings, EnemieRoomSpawner* roomSpawner, Room* room) {
    enemieRoomSpawner = roomSpawner;
    enemieRoom = room;
    const glm::vec3 end = settings.bezierCurve.GetPointAtFraction(1.0f);
    enemie->navMeshAgent->Warp(end);
    transform().SetPosition(end);
    isSpawning = false;
    enemie->OnEndSpawn();
    GetComponent<EnemieWalking>()->SetAtRandomPointOnStartAndSetNextWalkPoint();
}

void EnemySpawn::SetRotation(const BezierPath& curve) {
    glm::vec3 heading = curve.GetPointAtFraction(0.1f) - curve.GetPointAtFraction(0.0f);
    heading.y = 0.0f;
    // A path that starts straight up or down leaves no horizontal heading to look along, so the
    // rotation is kept.
    if (heading.x != 0.0f || heading.z != 0.0f)
        transform().SetRotation(MathUtil::LookRotation(heading));
}

void EnemySpawn::AddToRespawn() {
    if (enemieRoomSpawner)
        enemieRoomSpawner->AddToRespawnEnemie(enemie->enemieData.enemieType);
}
