#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "combat/WeaponData.h"

// The weapon kind's levels for sale: prices[L] is the coin price of going from level L to L + 1.
struct UpgradeContent {
    WeaponType weaponType = WeaponType::Gun;
    std::string key;  // the saved key of the bought level
    std::vector<int32_t> prices;
};

// How a hat looks on the character's head; named "cap", "topHat", "crown", "partyHat", "beanie" and
// "horns" in content.
enum class HatStyle { Cap, TopHat, Crown, PartyHat, Beanie, Horns };

// One hat of the hat shop, in shop order (its position is its id and the start of its saved key).
struct HatContent {
    HatStyle style = HatStyle::Cap;
    glm::vec3 colour{1.0f};  // linear RGB 0..1
    int32_t plusHPValue = 0;
    int32_t price = 0;
};

// The highest level of a weapon kind that may be bought while a world is played.
struct UpgradeLimitContent {
    WeaponType weaponType = WeaponType::Gun;
    int32_t maxLvl = 0;
};
