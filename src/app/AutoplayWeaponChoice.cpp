/*
 * Rates each owned weapon by its expected damage a second at fighting distance and presses the
 * weapon bar while another kind is in hand. Strongest does the rating, and
 * SwitchTowardTheStrongest compares its answer with the selector's current weapon.
 */
#include "app/AutoplayWeaponChoice.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UIButton.h"

namespace {

const WeaponLevelData* OwnedLevel(const WeaponData& weapon) {
    // Levels count from 1, so level 3 reads index 2. Level 0 or one beyond the list gives null.
    if (weapon.weaponLevel <= 0 || weapon.weaponLevel > static_cast<int32_t>(weapon.weaponLevelDatas.size()))
        return nullptr;
    return &weapon.weaponLevelDatas[static_cast<size_t>(weapon.weaponLevel - 1)];
}

}  // namespace

float AutoplayWeaponChoice::DamagePerSecondOnTarget(const WeaponLevelData& level) {
    // The stray angle is drawn evenly from the level's range; a bullet within `reach` of the line hits.
    const float reach = glm::degrees(std::atan(kTargetRadius / kFightDistance));
    const float least = level.angleRange.minVal;
    const float most = level.angleRange.maxVal;
    // With reach at atan(0.5 / 5), about 5.7 degrees, a range of 0 to 10 hits with about 0.57 of
    // its bullets. A range without width would divide by zero, so it counts as all or nothing.
    const float hitting = most > least ? std::clamp((reach - least) / (most - least), 0.0f, 1.0f)
                                       : (least <= reach ? 1.0f : 0.0f);
    return static_cast<float>(level.damage * level.shotsCount) * hitting / level.shootDelay;
}

WeaponType AutoplayWeaponChoice::Strongest() {
    const WeaponsController* weapons = WeaponsController::instance;
    WeaponType strongest = WeaponType::Gun;
    if (!weapons)
        return strongest;
    float most = 0.0f;
    for (const WeaponData& weapon : weapons->weaponDatas) {
        const WeaponLevelData* level = OwnedLevel(weapon);
        // The strict comparison keeps the first of equals, and a weapon without a valid level
        // rates 0 and can't displace Gun.
        if (const float dps = level ? DamagePerSecondOnTarget(*level) : 0.0f; dps > most) {
            most = dps;
            strongest = weapon.weaponType;
        }
    }
    return strongest;
}

void AutoplayWeaponChoice::SwitchTowardTheStrongest() {
    const WeaponSelector* selector = WeaponSelector::instance;
    if (!selector || !selector->barObj || selector->weaponType == Strongest())
        return;
    UIButton* bar = selector->barObj->GetComponent<UIButton>();
    if (bar && bar->interactable && selector->barObj->activeInHierarchy())
        bar->onClick.Invoke();
}
