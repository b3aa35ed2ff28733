#pragma once

#include <cstdint>

// The four weapon kinds the character can own. Member names are part of saved keys and the values are
// saved as numbers, so neither may change.
enum class WeaponType : int32_t {
    Gun = 0,
    MicroSMG = 1,
    ARiffle = 2,
    Shotgun = 3,
};
