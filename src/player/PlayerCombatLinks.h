#pragma once

#include <cstdint>
#include <functional>

class Transform;

// What the player's walking and animation read from the shooter, the fever mode and the weapon in
// hand, which belong to other subsystems; their controllers fill these reads in when they are wired.
// An unset read gives the resting answer: no shooting target, no fever (speed times 1), a one-handed
// weapon, an aiming rate of 1 weight unit per second.
struct PlayerCombatLinks {
    std::function<Transform*()> shootTarget;  // the shooter's target while it has one, else nullptr
    std::function<float()> speedMultiplier;   // the fever's speed factor while it is active, else 1
    std::function<int32_t()> currWeaponType;  // the weapon type in hand; above 1 is two-handed
    std::function<float()> aimingTime;        // the shooter's aiming rate, weight units per second

    Transform* ShootTarget() const { return shootTarget ? shootTarget() : nullptr; }
    float SpeedMultiplier() const { return speedMultiplier ? speedMultiplier() : 1.0f; }
    bool IsTwoHandedWeaponInHand() const { return currWeaponType && currWeaponType() > 1; }
    float AimingRate() const { return aimingTime ? aimingTime() : 1.0f; }
};
