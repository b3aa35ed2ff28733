#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "combat/WeaponLevelData.h"
#include "platform/objects/Component.h"
#include "platform/objects/Notification.h"

class ParticleBurst;

// A weapon model in the character's hand: at each shot it flashes at the muzzle and throws its level's
// bullets at the shooter's target, each along its own random spread.
class Weapon : public Component {
  public:
    Transform* shootT = nullptr;             // the muzzle: where bullets start
    WeaponLevelData weaponLevelData;         // the level in force, set when equipped
    ParticleBurst* shootParticle = nullptr;  // muzzle flash
    ParticleBurst* feverParticle = nullptr;  // plays while fever mode is on

    void Shoot();
    // Shows or hides the model; shown, its fever effect follows the fever mode as it switches.
    void SetActive(bool active);
    void OnFeverSwitched(bool isFever);
    void SetWeaponData(const WeaponLevelData& levelData);
    // One shot: shotsCount bullets toward the shooter's target.
    void ThrowBullet();

    // The flight direction for a bullet sent `angle` degrees off `targetDirection` (a unit vector or zero)
    // toward a random side; the vertical spread is half the horizontal one. Not normalised.
    static glm::vec3 SpreadDirection(const glm::vec3& targetDirection, float angle);

    void OnDestroy() override;

  private:
    // The weapon in hand listens to the fever's switches; a hidden one does not.
    void FollowFever(bool inHand);
    void StopFollowingFever();
    glm::vec3 MuzzlePosition() const;
    glm::vec3 TargetDirection() const;
    int32_t ShotDamage() const;

    std::optional<Notification<bool>::Token> feverSubscription_;
};
