#include "combat/TurretShooter.h"

#include <algorithm>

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
    const bool playerDead = PlayerHealth::instance && PlayerHealth::instance->isDead;
    if (!turret->isRaged() || !player || playerDead) {
        isAimed = false;
        return;
    }
    const glm::vec3 toPlayer = player->transform().position() - transform().position();
    const float angle = MathUtil::Angle(turretRotator->rotateTransform->forward(), toPlayer);
    isAimed = angle <= turret->turretSettings->hitAngle;
}

void TurretShooter::TimeShots(float deltaTime) {
    const float interval = turret->turretSettings->AttackInterval();
    shootD = turret->isRaged() ? shootD + deltaTime : 0.0f;
    if (!isAimed)
        shootD = std::min(shootD, interval);
    canShoot = isAimed && shootD >= interval;
    if (!canShoot)
        return;
    canShoot = false;
    shootD -= interval;
    onShoot.Invoke();
}

void TurretShooter::Inspect(FieldPanel& inspector) {
    inspector.Bool("aimed", isAimed);
    inspector.Float("gathered seconds", shootD);
}
