#include "app/AutoplayWeaponChoice.h"

#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UIButton.h"

namespace {

float DamagePerSecond(const WeaponData& weapon) {
    if (weapon.weaponLevel <= 0 || weapon.weaponLevel > static_cast<int32_t>(weapon.weaponLevelDatas.size()))
        return 0.0f;
    const WeaponLevelData& level = weapon.weaponLevelDatas[static_cast<size_t>(weapon.weaponLevel - 1)];
    return static_cast<float>(level.damage * level.shotsCount) / level.shootDelay;
}

}  // namespace

WeaponType AutoplayWeaponChoice::Strongest() {
    const WeaponsController* weapons = WeaponsController::instance;
    WeaponType strongest = WeaponType::Gun;
    if (!weapons)
        return strongest;
    float most = 0.0f;
    for (const WeaponData& weapon : weapons->weaponDatas) {
        if (const float dps = DamagePerSecond(weapon); dps > most) {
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
