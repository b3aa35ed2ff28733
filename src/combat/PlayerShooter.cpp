/*
 * Picks a target, aims at it and fires, in five steps that Update runs in a fixed order because
 * later ones read what earlier ones set. UpdateTarget sets shootTarget from the radar's list,
 * UpdateAiming works out aimingT and isAimed, and UpdateCanShoot combines isAimed with the time
 * gathered in shootD. UpdateShoot then spends one interval and calls Shoot, which plays the
 * animation and fires the current weapon. Losing the target lets aimingT sink and zeroes shootD.
 */
#include "combat/PlayerShooter.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "combat/DetectRadar.h"
#include "combat/EnemyHitable.h"
#include "combat/Weapon.h"
#include "combat/WeaponsController.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"

namespace {

constexpr float kShortest = 1e-5f;

// Goes by the order of the WeaponType values: everything numbered above MicroSMG counts as
// two-handed, so a new type's place in the enum decides its animation.
bool IsTwoHanded(WeaponType type) {
    return static_cast<int32_t>(type) > static_cast<int32_t>(WeaponType::MicroSMG);
}

}  // namespace

void PlayerShooter::Awake() {
    RegisterInstance();
}

void PlayerShooter::Start() {
    playerAnimsController = GetComponent<PlayerAnimsController>();
}

void PlayerShooter::Update() {
    UpdateTarget();
    UpdateAiming();
    UpdateAimingAnim();
    UpdateCanShoot();
    UpdateShoot();
}

void PlayerShooter::UpdateTarget() {
    const std::vector<GameObject*> noTargets;
    const auto& visible = playerEnemiesRadar ? playerEnemiesRadar->visibleTargets : noTargets;
    if (hasTarget && std::find(visible.begin(), visible.end(), detectedTransform) != visible.end())
        return;
    hasTarget = !visible.empty();
    if (hasTarget)
        FindClosestTarget();
}

void PlayerShooter::FindClosestTarget() {
    const glm::vec3 from = PlayerController::instance ? PlayerController::instance->transform().position()
                                                      : transform().position();
    // Runs only with a non-empty list, so the first finite distance beats infinity and
    // detectedTransform is set before it is used below.
    float nearest = std::numeric_limits<float>::infinity();
    for (GameObject* target : playerEnemiesRadar->visibleTargets) {
        const float distance = glm::distance(from, target->transform.position());
        if (distance < nearest) {
            nearest = distance;
            detectedTransform = target;
        }
    }
    enemyHitable = detectedTransform->GetComponentInParent<EnemyHitable>();
    shootTarget = enemyHitable && enemyHitable->hitTransform ? enemyHitable->hitTransform
                                                             : &detectedTransform->transform;
}

void PlayerShooter::UpdateAiming() {
    // At 4 per second the aim rises from 0 to 1 in 0.25 s; a fever factor of 2 halves that, while
    // falling keeps the plain rate.
    const float step = aimingTime * Time::deltaTime();
    if (!hasTarget || IsPlayerDead()) {
        aimingT = MathUtil::MoveTowards(aimingT, 0.0f, step);
        isAimed = false;
        return;
    }
    aimingT = MathUtil::MoveTowards(aimingT, 1.0f, step * fever.ShotSpeedMul());
    const float angle = AngleToTarget();
    if (angle < kAimedAngle)
        MoveHandAimingPoint();
    isAimed = angle <= kAimedAngle;
}

float PlayerShooter::AngleToTarget() const {
    glm::vec3 toTarget = shootTarget->position() - transform().position();
    toTarget.y = 0.0f;
    const float length = glm::length(toTarget);
    const glm::vec3 flat = length > kShortest ? toTarget / length : glm::vec3(0.0f);
    const PlayerController* player = PlayerController::instance;
    const Transform& body = player && player->rotateTransform ? *player->rotateTransform : transform();
    return MathUtil::Angle(body.forward(), flat);
}

// The aiming point stands over the target and climbs or sinks toward its height at handAimingSpeed.
void PlayerShooter::MoveHandAimingPoint() {
    if (!handAimingTransform)
        return;
    const glm::vec3 target = shootTarget->position();
    const float height = MathUtil::MoveTowards(handAimingTransform->position().y, target.y,
                                               handAimingSpeed * Time::deltaTime());
    handAimingTransform->SetPosition({target.x, height, target.z});
}

void PlayerShooter::UpdateAimingAnim() {
    if (playerAnimsController)
        playerAnimsController->SetAimingTime(aimingT);
}

void PlayerShooter::UpdateCanShoot() {
    // Time gathers while there is a target, aimed or not, so a body that turns to it late can fire
    // at once if the interval has passed.
    if (hasTarget)
        shootD += Time::deltaTime() * fever.ShotSpeedMul();
    else
        shootD = 0.0f;
    canShoot = isAimed && shootD >= ShootDelay();
}

void PlayerShooter::UpdateShoot() {
    if (!canShoot)
        return;
    canShoot = false;
    // Subtracting keeps the remainder, so waiting for whole frames does not slow the average rate:
    // with a delay of 0.5 and 0.52 gathered, 0.02 counts toward the next shot.
    shootD -= ShootDelay();
    Shoot();
}

float PlayerShooter::ShootDelay() const {
    const WeaponsController* weapons = WeaponsController::instance;
    // An infinite delay keeps canShoot false without a weapon, so UpdateShoot never subtracts it.
    if (!weapons || !weapons->currentWeapon)
        return std::numeric_limits<float>::infinity();
    return weapons->currentWeapon->weaponLevelData.shootDelay;
}

void PlayerShooter::Shoot() {
    const WeaponsController* weapons = WeaponsController::instance;
    if (!weapons || !weapons->currentWeapon)
        return;
    if (playerAnimsController) {
        if (IsTwoHanded(weapons->currWeaponType))
            playerAnimsController->PlayRiffleShoot();
        else
            playerAnimsController->PlayGunShoot();
    }
    weapons->currentWeapon->Shoot();
}
