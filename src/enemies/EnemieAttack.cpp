/*
 * Runs the attack as two coroutines: one loops through wind-up, attack and pause, the other lands
 * the blow within each attack. Enemie's notifications start and cut them, and the loop reports
 * back through OnBeginAttack and OnEndAttack.
 */
#include "enemies/EnemieAttack.h"

#include <glm/geometric.hpp>

#include "enemies/Enemie.h"
#include "loot/DamageDropController.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"

void EnemieAttack::Awake() {
    enemie = GetComponent<Enemie>();
    enemie->onCanAtack.Subscribe([this] { OnCanAtack(); });
    enemie->onStartGetHit.Subscribe([this] { Enemie_onStartGetHit(); });
}

void EnemieAttack::OnCanAtack() {
    // An old loop may still be in its pause when the player steps back into reach; left alone, it
    // would run beside the new one.
    StopAllCoroutines();
    StartCoroutine(AttackRoutine());
}

void EnemieAttack::Enemie_onStartGetHit() {
    StopAllCoroutines();
    // The stopped loop can no longer report its end, so the attack state is cleared here.
    enemie->OnEndAttack();
}

Routine EnemieAttack::AttackRoutine() {
    const EnemieData& data = enemie->enemieData;
    // With the default times the first attack begins after 0.3 s, its blow falls 0.5 s later and
    // attacks repeat every 1.5 s. At attack speed 2 they repeat every 1.0 s, as the pause of 0.5 s
    // is not scaled.
    co_await WaitForSeconds(Scaled(data.attackStartDelay));
    if (!CanStillAttack() || PlayerHealth::IsPlayerDead()) {
        enemie->OnEndAttack();
        co_return;
    }
    // The loop goes on while the enemy can attack, even over a dead player, whom blows then spare.
    do {
        enemie->OnBeginAttack();
        StartCoroutine(DoDamageRoutine());
        co_await WaitForSeconds(Scaled(data.attackTime));
        enemie->OnEndAttack();
        co_await WaitForSeconds(data.attackDelay);
        if (data.attackDelay == 0.0f)
            co_await NextFrame();
    } while (CanStillAttack());
}

Routine EnemieAttack::DoDamageRoutine() {
    co_await WaitForSeconds(Scaled(enemie->enemieData.doDamageTime));
    if (!PlayerHealth::IsPlayerDead())
        TryAttackPlayer();
}

void EnemieAttack::TryAttackPlayer() {
    const glm::vec3 playerPosition = PlayerController::instance->transform().position();
    // The default hitRadius of 2.0 exceeds the starting reach of 1.5, so a player who backs off to
    // 1.8 is still struck.
    if (glm::distance(transform().position(), playerPosition) > enemie->enemieData.hitRadius)
        return;
    PlayerHealth* health = PlayerHealth::instance;
    if (!health)
        return;
    const int32_t damage = enemie->enemieData.damageValue;
    health->GetDamage(static_cast<float>(damage));
    if (DamageDropController* numbers = DamageDropController::instance)
        numbers->DropNew(health->hitTransform->position(), damage, true, false);
}

bool EnemieAttack::CanStillAttack() const {
    return enemie->enemieCanAttackState == Enemie::EnemieCanAttackState::Active;
}

float EnemieAttack::Scaled(float seconds) const {
    return seconds / enemie->enemieData.attackSpeed;
}
