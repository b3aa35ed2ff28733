#pragma once

#include "combat/WeaponData.h"

struct WeaponLevelData;

// Which weapon the autoplay bot holds: a bought weapon level is taken in hand, whichever it is, so after
// shopping the bot presses the weapon bar, as a player would, until the owned weapon that does the most
// damage at the distance it fights from is in hand.
class AutoplayWeaponChoice {
  public:
    // World units from the character to a target in a fight, and the radius of the target's body.
    static constexpr float kFightDistance = 5.0f;
    static constexpr float kTargetRadius = 0.5f;

    // The damage a second of `level` that meets a target kFightDistance away: bullets stray a random
    // angle from the line to it, and only those within the target's radius hit.
    static float DamagePerSecondOnTarget(const WeaponLevelData& level);
    // The owned kind with the most damage a second on a target at its level (the first of equals); Gun
    // without weapons.
    static WeaponType Strongest();
    // Presses the weapon bar once when another kind than the strongest is in hand and the bar shows.
    static void SwitchTowardTheStrongest();
};
