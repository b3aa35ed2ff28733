#pragma once

#include <functional>

// What combat reads from the fever mode, which belongs to the player; the fever controller fills these
// in when it is wired. Unset, fever mode is never on.
struct FeverLinks {
    std::function<bool()> isActive;
    std::function<float()> shotSpeedMul;  // how much faster the character aims and fires
    std::function<float()> damageMul;     // how much harder its bullets hit

    bool IsActive() const { return isActive && isActive(); }
    // The fire-rate factor in force: shotSpeedMul while fever mode is on, else 1.
    float ShotSpeedMul() const { return IsActive() && shotSpeedMul ? shotSpeedMul() : 1.0f; }
    float DamageMul() const { return damageMul ? damageMul() : 1.0f; }
};
