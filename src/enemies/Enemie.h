#pragma once

#include "enemies/EnemieData.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"
#include "platform/objects/Notification.h"

class EnemieAnims;
class EnemySpawn;
class Health;
class ParticleBurst;

// The hub of an enemy: its tuning, six small state variables and the notifications through which its
// walking, chasing, rage, attack, hits, spawning and loot components work together. The components
// never call each other for a change of behaviour; they call the operations below, which set the
// states, stop or resume the navigation agent and raise the notifications.
class Enemie : public Component {
  public:
    enum class EnemySpawnState { Spawning = 0, Spawned = 1 };
    enum class EnemieTransitionState { Idle = 0, Walking = 1, Running = 2 };
    enum class EnemieRageState { Normal = 0, Raged = 1 };
    enum class EnemieCanAttackState { Normal = 0, Active = 1 };
    enum class EnemieAttackState { Deactive = 0, Active = 1 };
    enum class EnemieGetHitState { Deactive = 0, Active = 1 };

    // Slower than this (units per second) the enemy stands; up to walkSpeed plus this it walks.
    static constexpr float kIdleSpeed = 0.1f;
    // World units around the enemy searched for a navigation-mesh point when it is put on the mesh.
    static constexpr float kFixPositionRadius = 10.0f;

    EnemySpawnState enemySpawnState = EnemySpawnState::Spawning;
    EnemieTransitionState enemieTransitionState = EnemieTransitionState::Idle;
    EnemieRageState enemieRageState = EnemieRageState::Normal;
    EnemieCanAttackState enemieCanAttackState = EnemieCanAttackState::Normal;
    EnemieAttackState enemieAttackState = EnemieAttackState::Deactive;
    EnemieGetHitState enemieGetHitState = EnemieGetHitState::Deactive;

    EnemieData enemieData;
    Transform* colliderTransform = nullptr;  // the hit collider, what the player's radar lists
    // Played where the enemy dies; it stands outside the enemy, which is hidden before it plays.
    ParticleBurst* deathParticleSystem = nullptr;
    bool inited = false;
    bool isDead = false;
    NavMeshAgent* navMeshAgent = nullptr;  // found at Init
    // The agent's own avoidance, kept while a spawn flight runs with avoidance off.
    NavMeshAgent::ObstacleAvoidanceType obstacleAvoidanceType =
        NavMeshAgent::ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    Notification<> onCanAtack;
    Notification<> onBeginAtack;
    Notification<> onNotCanAtack;
    Notification<> onStartRaged;
    Notification<> onStopRaged;
    Notification<> onStartGetHit;
    Notification<> onDie;

    void Init();
    void ResetEnemie();
    // Puts the agent on the nearest mesh point within kFixPositionRadius, or where it stands.
    void FixPosition();

    void OnSTartSpawn();
    void OnEndSpawn();
    void OnBecomeRaged();
    void OnStopRaged();
    void OnCanAtack();
    void OnNotCanAtack();
    void OnBeginAttack();
    void OnEndAttack();
    void OnStartHit();
    void OnEndHit();
    void OnDie();

    // The agent halts on its path, or walks on along it.
    void StopAgent();
    void ResumeAgent();

    bool isHitLocked() const { return enemieGetHitState == EnemieGetHitState::Active; }
    bool isSpawned() const { return enemySpawnState == EnemySpawnState::Spawned; }
    bool isRaged() const { return enemieRageState == EnemieRageState::Raged; }

    int ExecutionOrder() const override { return ExecutionOrders::kEnemies; }
    void Awake() override;
    void Update() override;
    void Inspect(FieldPanel& inspector) override;

  private:
    void SetUpAgent();
    void UpdateTransitionState();
    // Death steps that reach other subsystems.
    void LeaveRadar();
    void TellFeverOfKill();
    void ReturnToRoomSpawner();
    void PlayDeathParticles();

    EnemieAnims* enemieAnims_ = nullptr;
    Health* health_ = nullptr;
    EnemySpawn* enemySpawn_ = nullptr;
};
