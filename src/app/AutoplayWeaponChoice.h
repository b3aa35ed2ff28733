#pragma once

#include "combat/WeaponData.h"

// Which weapon the autoplay bot holds: a bought weapon level is taken in hand, whichever it is, so after
// shopping the bot presses the weapon bar, as a player would, until the owned weapon with the most damage
// per second is in hand.
class AutoplayWeaponChoice {
  public:
    // The owned kind with the highest damage per second at its level (the first of equals); Gun without
    // weapons.
    static WeaponType Strongest();
    // Presses the weapon bar once when another kind than the strongest is in hand and the bar shows.
    static void SwitchTowardTheStrongest();
};
