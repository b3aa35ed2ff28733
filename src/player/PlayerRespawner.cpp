/*
 * Carries a dead character back to a respawn point in one coroutine. Respawn takes away control
 * and the visible body and restores the hit points at once, while the death flag stays set until
 * ComeBack. Between the two, the routine waits, picks a point and moves the transform itself with
 * physics off. ComeBack then undoes each of these changes and raises onRespawn. PlayerController
 * and PlayerHealth must both have their instances by then.
 */
#include "player/PlayerRespawner.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleBurst.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "player/RespawnPointsController.h"

void PlayerRespawner::Start() {
    rBody_ = GetComponent<Rigidbody>();
    obstacle_ = GetComponent<NavMeshObstacle>();
}

void PlayerRespawner::Respawn() {
    if (returning_)
        return;
    PlayerController* player = PlayerController::instance;
    player->SetActiveControll(false);
    player->rotateTransform->gameObject->SetActive(false);
    PlayDeathParticles();
    PlayerHealth::instance->ResetHP();
    returning_ = true;
    StartCoroutine(RespawnRoutine());
}

void PlayerRespawner::PlayDeathParticles() {
    if (!deathParticleSystem)
        return;
    if (respawnParticleSpawnTransform)
        deathParticleSystem->transform().SetPosition(respawnParticleSpawnTransform->position());
    deathParticleSystem->Play();
}

Routine PlayerRespawner::RespawnRoutine() {
    // A kinematic body is not pushed by forces or collisions, so physics does not fight the
    // positions set during the glide.
    SetBodyPhysical(false);
    co_await WaitForSeconds(respawnWaitTime);
    const RespawnPointsController* points = RespawnPointsController::instance;
    const glm::vec3 start = transform().position();
    // Chosen after the wait, from where the character is then. Without a points controller the
    // target is the start, and the character reappears on the spot after the shortest glide time.
    const glm::vec3 target = points ? points->GetClosestRespawnPoint() : start;
    const float glideTime = GlideTime(glm::distance(start, target));
    // Possible only if the time range allows zero; the loop is then skipped, which also avoids
    // dividing by zero.
    if (glideTime <= 0.0f)
        transform().SetPosition(target);
    float elapsed = 0.0f;
    while (elapsed < glideTime) {
        elapsed += Time::deltaTime();
        const float covered = std::clamp(transitionCurve.Evaluate(elapsed / glideTime), 0.0f, 1.0f);
        transform().SetPosition(start + (target - start) * covered);
        co_await NextFrame();
    }
    ComeBack();
}

float PlayerRespawner::GlideTime(float distance) const {
    // With the default values, 5 units give 0.4, raised to 0.6 seconds; 20 units give 1.6; 40
    // units give 3.2, cut to 2.5.
    return std::clamp(transitionSpeed * distance, transitionTimeRange.minVal, transitionTimeRange.maxVal);
}

void PlayerRespawner::SetBodyPhysical(bool physical) {
    if (rBody_)
        rBody_->isKinematic = !physical;
    if (obstacle_)
        obstacle_->SetEnabled(physical);
}

void PlayerRespawner::ComeBack() {
    returning_ = false;
    PlayerHealth::instance->Resque();
    PlayerController* player = PlayerController::instance;
    player->SetActiveControll(true);
    player->rotateTransform->gameObject->SetActive(true);
    SetBodyPhysical(true);
    // Raised last, so listeners find the character alive, visible and under control.
    onRespawn.Invoke();
}

void PlayerRespawner::Inspect(FieldPanel& inspector) {
    inspector.Float("wait seconds", respawnWaitTime);
    inspector.Float("glide seconds per unit", transitionSpeed);
    inspector.Bool("returning", returning_);
}
