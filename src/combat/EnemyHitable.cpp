/*
 * Answers a hit with a sound, a timed reaction and two notifications: GetHit starts the reaction,
 * Update counts hitCD down, and the enemy is told of its start and end.
 */
#include "combat/EnemyHitable.h"

#include "combat/Health.h"
#include "enemies/Enemie.h"
#include "enemies/EnemieAnims.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

void EnemyHitable::Awake() {
    health_ = GetComponent<Health>();
    enemie_ = GetComponent<Enemie>();
    enemieAnims_ = GetComponent<EnemieAnims>();
}

void EnemyHitable::GetHit(int32_t damage) {
    // Health changes only when onGetHitBoundEvent runs at the end, so the killing hit still plays
    // its sound and starts a reaction; later ones stop here.
    if (health_ && health_->isDead)
        return;
    if (impactAudioSource)
        impactAudioSource->PlayOneShot(impactAudioSource->clip);
    if (hitTime > 0.0f)
        StartHitReaction();
    onGetHit.Invoke();
    onGetHitBoundEvent.Invoke(damage);
}

void EnemyHitable::Update() {
    if (!onHit)
        return;
    hitCD -= Time::deltaTime();
    if (hitCD <= 0.0f)
        EndHitReaction();
}

// A hit during a running reaction starts it again.
void EnemyHitable::StartHitReaction() {
    if (enemieAnims_)
        enemieAnims_->CrossFadeAnimation(hitAnimName, hitTransitionDuration, kHitAnimLayer,
                                         hitAnimTimeOffset);
    onHit = true;
    hitCD = hitTime;
    if (enemie_)
        enemie_->OnStartHit();
}

void EnemyHitable::EndHitReaction() {
    onHit = false;
    if (enemie_)
        enemie_->OnEndHit();
}
