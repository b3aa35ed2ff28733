/*
 * Turns calls from an enemy's components into state changes, agent halts and notifications. Init
 * comes first in each life, because it finds the agent that most operations use without a check;
 * the spawn calls then open play and OnDie ends it. A hit outranks the rest: while it lasts, calls
 * to end rage or to change the attack reach are dropped. Each state is written before its
 * notification goes out, since subscribers may read it at once.
 */
#include "enemies/Enemie.h"

#include <glm/geometric.hpp>

#include "combat/DetectRadar.h"
#include "combat/Health.h"
#include "enemies/EnemieAnims.h"
#include "enemies/EnemieRoomSpawner.h"
#include "enemies/EnemySpawn.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/FieldPanel.h"
#include "player/PlayerController.h"
#include "player/PlayerFeverController.h"

void Enemie::Awake() {
    enemieAnims_ = GetComponent<EnemieAnims>();
    health_ = GetComponent<Health>();
    enemySpawn_ = GetComponent<EnemySpawn>();
}

void Enemie::Init() {
    SetUpAgent();
    ResetEnemie();
    inited = true;
}

void Enemie::SetUpAgent() {
    navMeshAgent = GetComponent<NavMeshAgent>();
    navMeshAgent->speed = enemieData.walkSpeed;
    navMeshAgent->angularSpeed = enemieData.rotSpeed;
    navMeshAgent->radius = enemieData.agentRadius;
    // The agent's own avoidance is saved before it is switched off, because OnEndSpawn writes the
    // saved value back.
    if (enemySpawnState == EnemySpawnState::Spawning) {
        obstacleAvoidanceType = navMeshAgent->obstacleAvoidanceType;
        navMeshAgent->obstacleAvoidanceType = NavMeshAgent::ObstacleAvoidanceType::NoObstacleAvoidance;
    }
}

// Clears what an earlier life left behind, except the spawn state, which belongs to the spawn
// calls. The agent must already be set, so Init runs SetUpAgent first.
void Enemie::ResetEnemie() {
    enemieTransitionState = EnemieTransitionState::Idle;
    enemieRageState = EnemieRageState::Normal;
    enemieCanAttackState = EnemieCanAttackState::Normal;
    enemieAttackState = EnemieAttackState::Deactive;
    enemieGetHitState = EnemieGetHitState::Deactive;
    FixPosition();
    StopAgent();
    // A chase sets followSpeed on the agent, so a reused enemy needs its walking speed again.
    navMeshAgent->speed = enemieData.walkSpeed;
    isDead = false;
    health_->ResetHealth(enemieData.healthAmount);
}

void Enemie::FixPosition() {
    const glm::vec3 position = transform().position();
    const auto hit = NavMesh::SamplePosition(position, kFixPositionRadius);
    navMeshAgent->Warp(hit ? hit->position : position);
}

void Enemie::OnSTartSpawn() {
    enemySpawnState = EnemySpawnState::Spawning;
    // The agent is found in Init, so a spawn that starts earlier has none to stop.
    if (navMeshAgent)
        StopAgent();
}

void Enemie::OnEndSpawn() {
    enemySpawnState = EnemySpawnState::Spawned;
    if (navMeshAgent) {
        // The agent is put on the mesh before it may move, as the spawn can end away from it.
        FixPosition();
        navMeshAgent->obstacleAvoidanceType = obstacleAvoidanceType;
        ResumeAgent();
    }
    // Called directly because EnemieAnims writes its parameters only on a change: an enemy that
    // lands idle would match its last state and get none.
    enemieAnims_->UpdateTransitionAnims();
}

void Enemie::OnBecomeRaged() {
    enemieRageState = EnemieRageState::Raged;
    onStartRaged.Invoke();
}

void Enemie::OnStopRaged() {
    // A call dropped here leaves the enemy raged, so the caller has to ask again after the hit.
    if (isHitLocked())
        return;
    enemieRageState = EnemieRageState::Normal;
    navMeshAgent->speed = enemieData.walkSpeed;
    onStopRaged.Invoke();
    OnNotCanAtack();
}

void Enemie::OnCanAtack() {
    if (isHitLocked())
        return;
    StopAgent();
    enemieCanAttackState = EnemieCanAttackState::Active;
    onCanAtack.Invoke();
}

void Enemie::OnNotCanAtack() {
    if (isHitLocked())
        return;
    enemieCanAttackState = EnemieCanAttackState::Normal;
    // During a running attack the agent stays halted; OnEndAttack finds the Normal state set above
    // and resumes it.
    if (enemieAttackState == EnemieAttackState::Deactive)
        ResumeAgent();
    onNotCanAtack.Invoke();
}

void Enemie::OnBeginAttack() {
    enemieAttackState = EnemieAttackState::Active;
    onBeginAtack.Invoke();
}

void Enemie::OnEndAttack() {
    enemieAttackState = EnemieAttackState::Deactive;
    // EnemieAttack also calls this when a hit cuts an attack; the lock check then keeps the agent
    // halted until the hit is over.
    if (enemieCanAttackState == EnemieCanAttackState::Normal && !isHitLocked())
        ResumeAgent();
}

void Enemie::OnStartHit() {
    enemieGetHitState = EnemieGetHitState::Active;
    StopAgent();
    // Raised directly, since OnNotCanAtack() would return at once under the hit state just set.
    onNotCanAtack.Invoke();
    onStartGetHit.Invoke();
}

void Enemie::OnEndHit() {
    enemieGetHitState = EnemieGetHitState::Deactive;
    // Sets a chasing enemy moving again after the halt in OnStartHit.
    if (enemieAttackState == EnemieAttackState::Deactive && isRaged())
        ResumeAgent();
}

void Enemie::OnDie() {
    gameObject->SetActive(false);
    LeaveRadar();
    TellFeverOfKill();
    ReturnToRoomSpawner();
    PlayDeathParticles();
    // Set after the clean-up and before onDie, so subscribers find the enemy already dead and off
    // the radar.
    isDead = true;
    onDie.Invoke();
}

// The character turns to its next target at once instead of aiming at an empty spot.
void Enemie::LeaveRadar() {
    if (const PlayerController* player = PlayerController::instance; player && player->detectRadar)
        std::erase(player->detectRadar->visibleTargets, colliderTransform->gameObject);
}

void Enemie::TellFeverOfKill() {
    if (PlayerFeverController* fever = PlayerFeverController::instance)
        fever->OnEnemieKilled();
}

void Enemie::ReturnToRoomSpawner() {
    if (enemySpawn_ && enemySpawn_->enemieRoomSpawner)
        enemySpawn_->enemieRoomSpawner->RemoveEnemie(this);
}

void Enemie::PlayDeathParticles() {
    if (!deathParticleSystem)
        return;
    deathParticleSystem->transform().SetPosition(transform().position());
    deathParticleSystem->Play();
}

void Enemie::Update() {
    if (isSpawned())
        UpdateTransitionState();
}

void Enemie::UpdateTransitionState() {
    // Measured from the real velocity, so a halted agent turns Idle whatever its speed setting.
    // With walkSpeed 1.5, below 0.1 is Idle, up to 1.6 is Walking, and a chase at 3.0 is Running.
    const float speed = glm::length(navMeshAgent->velocity());
    if (speed < kIdleSpeed)
        enemieTransitionState = EnemieTransitionState::Idle;
    else if (speed <= enemieData.walkSpeed + kIdleSpeed)
        enemieTransitionState = EnemieTransitionState::Walking;
    else
        enemieTransitionState = EnemieTransitionState::Running;
}

void Enemie::StopAgent() {
    navMeshAgent->isStopped = true;
}

void Enemie::ResumeAgent() {
    navMeshAgent->isStopped = false;
}

void Enemie::Inspect(FieldPanel& inspector) {
    const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
    inspector.Note("kind", EnemieData::EnemieTypeName(enemieData.enemieType));
    inspector.Note("spawned", yesNo(isSpawned()));
    inspector.Note("raged", yesNo(isRaged()));
    inspector.Note("can attack", yesNo(enemieCanAttackState == EnemieCanAttackState::Active));
    inspector.Note("attacking", yesNo(enemieAttackState == EnemieAttackState::Active));
    inspector.Note("hit", yesNo(isHitLocked()));
    inspector.Bool("dead", isDead);
}
