#pragma once

#include <cstdint>
#include <vector>

#include "combat/WeaponData.h"
#include "platform/objects/Component.h"

// The highest level of one weapon kind that may be bought while a world is played.
struct UpgradeLimitSettings {
    WeaponType weaponType = WeaponType::Gun;
    int32_t maxLvl = 0;
};

// The weapon upgrade caps of one world; a weapon kind without an entry counts as capped.
struct WorldUpgradesLimitsSettings {
    std::vector<UpgradeLimitSettings> upgradeLimitSettings;
};

// Settings that belong to one world as a whole, on the world's root object.
class WorldGlobalSettings : public Component {
  public:
    WorldUpgradesLimitsSettings worldUpgradesLimitsSettings;
};
