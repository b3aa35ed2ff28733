/*
 * Decides in each frame whether the head is on the player, then gathers time and fires. Aim must
 * run before TimeShots, which reads isAimed both to cap the gathered time and to release the shot.
 * A shot throws the bullet first and then invokes onShoot.
 */
#include "combat/TurretShooter.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/BulletsController.h"
#include "combat/Turret.h"
#include "combat/TurretRotator.h"
#include "combat/TurretSettings.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/FieldPanel.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"

void TurretShooter::Awake() {
    turret = GetComponent<Turret>();
    turretRotator = GetComponent<TurretRotator>();
}

void TurretShooter::Update() {
    Aim();
    TimeShots(Time::deltaTime());
}

void TurretShooter::Aim() {
    const PlayerController* player = PlayerController::instance;
    const bool playerDead = PlayerHealth::IsPlayerDead();
    if (!turret->isRaged() || !player || playerDead) {
        isAimed = false;
        return;
    }
    const glm::vec3 toPlayer = player->transform().position() - transform().position();
    // The height difference counts here, though the head turns level: a player 10 units away and 2
    // higher is already about 11.3 degrees off a head that faces him exactly.
    const float angle = MathUtil::Angle(turretRotator->rotateTransform->forward(), toPlayer);
    isAimed = angle <= turret->turretSettings->hitAngle;
}

void TurretShooter::TimeShots(float deltaTime) {
    const float interval = turret->turretSettings->AttackInterval();
    // Calming down throws the gathered time away, so a newly raged turret starts from zero.
    shootD = turret->isRaged() ? shootD + deltaTime : 0.0f;
    if (!isAimed)
        shootD = std::min(shootD, interval);
    canShoot = isAimed && shootD >= interval;
    if (!canShoot)
        return;
    canShoot = false;
    // The surplus carries over to keep the cadence: 1.03 gathered at an interval of 1 leaves 0.03.
    // One shot at most leaves per frame.
    shootD -= interval;
    ThrowBullet();
    onShoot.Invoke();
}

void TurretShooter::ThrowBullet() {
    BulletsController* bullets = BulletsController::instance;
    const PlayerController* player = PlayerController::instance;
    if (!bullets || !player || !player->getBulletTransform)
        return;
    const glm::vec3 muzzle = shootTransform->position();
    const glm::vec3 toTarget = player->getBulletTransform->position() - muzzle;
    const float length = glm::length(toTarget);
    // Guards the division when the target sits on the muzzle; the bullet then gets a zero
    // direction.
    const glm::vec3 direction = length > kShortest ? toTarget / length : glm::vec3(0.0f);
    const TurretSettings& settings = *turret->turretSettings;
    bullets->SpawnNewBullet(settings.bulletType, muzzle, direction, settings.damageValue, false);
}

void TurretShooter::Inspect(FieldPanel& inspector) {
    inspector.Bool("aimed", isAimed);
    inspector.Float("gathered seconds", shootD);
}
