/*
 * Fires the bullets of the equipped level and keeps the fever particle in step with the fever
 * mode. For each bullet, ThrowBullet takes the direction to the shooter's target, bends it by a
 * random angle and hands it to the BulletsController together with the damage. SetActive ties the
 * fever subscription to being shown, and OnDestroy ends it.
 */
#include "combat/Weapon.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/BulletsController.h"
#include "combat/PlayerShooter.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleBurst.h"
#include "player/PlayerFeverController.h"

namespace {

constexpr float kShortest = 1e-5f;

glm::vec3 NormalizedOrZero(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec3(0.0f);
}

glm::vec2 NormalizedOrZero(const glm::vec2& vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : glm::vec2(0.0f);
}

FeverLinks Fever() {
    return PlayerShooter::instance ? PlayerShooter::instance->fever : FeverLinks{};
}

}  // namespace

void Weapon::Shoot() {
    if (shootParticle)
        shootParticle->Play();
    ThrowBullet();
}

void Weapon::SetActive(bool active) {
    gameObject->SetActive(active);
    FollowFever(active);
}

void Weapon::FollowFever(bool inHand) {
    // Dropping the old subscription first means that showing a weapon twice never leaves two
    // handlers behind.
    StopFollowingFever();
    if (!inHand || !feverParticle)
        return;
    if (PlayerFeverController* fever = PlayerFeverController::instance)
        feverSubscription_ =
            fever->onFeverSwitched.Subscribe([this](bool isFever) { OnFeverSwitched(isFever); });
    // The event reports only switches, so a weapon drawn in the middle of a fever has to take over
    // the present state here.
    OnFeverSwitched(Fever().IsActive());
}

void Weapon::StopFollowingFever() {
    if (PlayerFeverController* fever = PlayerFeverController::instance; fever && feverSubscription_)
        fever->onFeverSwitched.Unsubscribe(*feverSubscription_);
    feverSubscription_.reset();
}

void Weapon::OnFeverSwitched(bool isFever) {
    if (!feverParticle)
        return;
    if (isFever)
        feverParticle->Play();
    else
        feverParticle->Stop();
}

void Weapon::OnDestroy() {
    // The handler captures this, so it must not outlive the weapon.
    StopFollowingFever();
}

void Weapon::SetWeaponData(const WeaponLevelData& levelData) {
    weaponLevelData = levelData;
}

void Weapon::ThrowBullet() {
    BulletsController* bullets = BulletsController::instance;
    if (!bullets)
        return;
    // Read once, so all bullets of one shot carry the same flag.
    const bool fevered = Fever().IsActive();
    for (int32_t shot = 0; shot < weaponLevelData.shotsCount; ++shot) {
        const glm::vec3 direction =
            SpreadDirection(TargetDirection(), weaponLevelData.angleRange.getRandomValue());
        bullets->SpawnNewBullet(weaponLevelData.bulletType, MuzzlePosition(), direction, ShotDamage(),
                                fevered);
    }
}

glm::vec3 Weapon::SpreadDirection(const glm::vec3& targetDirection, float angle) {
    // Only the direction of the random point is kept; the angle alone sets how far the bullet
    // strays.
    const glm::vec2 side = NormalizedOrZero(Random::insideUnitCircle());
    const float radians = glm::radians(angle);
    // Built around the forward z axis, then turned to the target. At 30 degrees a sideways draw
    // gives (0.5, 0, 0.87), the full angle, while an upward one gives (0, 0.25, 0.87), only about
    // 16 degrees.
    const glm::vec3 local(std::sin(radians) * side.x, std::sin(radians) * side.y * 0.5f, std::cos(radians));
    return MathUtil::LookRotation(targetDirection) * local;
}

glm::vec3 Weapon::MuzzlePosition() const {
    return shootT ? shootT->position() : transform().position();
}

glm::vec3 Weapon::TargetDirection() const {
    const PlayerShooter* shooter = PlayerShooter::instance;
    // Without a target the bullets leave along the model's own forward.
    if (!shooter || !shooter->shootTarget)
        return transform().forward();
    return NormalizedOrZero(shooter->shootTarget->position() - MuzzlePosition());
}

int32_t Weapon::ShotDamage() const {
    const FeverLinks fever = Fever();
    if (!fever.IsActive())
        return weaponLevelData.damage;
    // Damage is a whole number, so the multiplied value is rounded: 15 at a multiplier of 1.5 is
    // 22.5 before rounding.
    return MathUtil::RoundToInt(static_cast<float>(weaponLevelData.damage) * fever.DamageMul());
}
