/*
 * Keeps the player's choice of weapon kind and shows it on the bar. A change runs through
 * OnWeaponChanged, which saves the kind, has the WeaponsController equip it and then redraws from
 * that controller's currentWeapon. Init does the same from the saved kind, without saving; it
 * relies on the controller having loaded its levels, because ownership is judged by isOpen.
 */
#include "combat/WeaponSelector.h"

#include <algorithm>

#include "combat/Weapon.h"
#include "combat/WeaponsController.h"
#include "core/StringFormats.h"
#include "platform/math/MathUtil.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

namespace {

constexpr int32_t kDpsDigits = 3;

// A missing controller or an unlisted kind counts as not owned.
bool IsOwned(WeaponType type) {
    WeaponsController* weapons = WeaponsController::instance;
    const WeaponData* data = weapons ? weapons->GetWeaponDataByType(type) : nullptr;
    return data && data->isOpen;
}

}  // namespace

void WeaponSelector::Awake() {
    RegisterInstance();
}

void WeaponSelector::Init() {
    LoadLastWeapon();
    // Equipping comes before the bar update, which reads the weapon now in hand.
    SelectWeapon(weaponType);
    CheckActiveBar();
    UpdateWeaponBar();
}

void WeaponSelector::LoadLastWeapon() {
    const auto saved = WeaponData::WeaponTypeFromValue(PreferenceStore::GetInt(kWeaponIdKey, 0));
    // The saved number is checked twice, as a kind and as an owned one, since either may fail.
    weaponType = saved && IsOwned(*saved) ? *saved : WeaponType::Gun;
    WeaponsController* weapons = WeaponsController::instance;
    const WeaponData* data = weapons ? weapons->GetWeaponDataByType(weaponType) : nullptr;
    weaponLevel = data ? data->weaponLevel : 0;
}

void WeaponSelector::SelectWeapon(WeaponType type) {
    if (WeaponsController::instance)
        WeaponsController::instance->SetCurrentWeapon(type);
}

void WeaponSelector::CheckActiveBar() {
    const WeaponsController* weapons = WeaponsController::instance;
    if (!barObj || !weapons)
        return;
    const auto owned = std::count_if(weapons->weaponDatas.begin(), weapons->weaponDatas.end(),
                                     [](const WeaponData& data) { return data.weaponLevel > 0; });
    barObj->SetActive(owned > 1);
}

void WeaponSelector::UpdateWeaponBar() {
    const WeaponsController* weapons = WeaponsController::instance;
    if (!weapons || !weapons->currentWeapon)
        return;
    // Icon and damage come from the weapon's own copy of its level data, so they change only once
    // a level has been equipped.
    if (barWeaponImage)
        barWeaponImage->sprite = weapons->currentWeapon->weaponLevelData.weaponSprite;
    SetDps();
}

void WeaponSelector::SetDps() {
    const WeaponsController* weapons = WeaponsController::instance;
    if (dpsText && weapons && weapons->currentWeapon)
        dpsText->text = DpsText(weapons->currentWeapon->weaponLevelData);
}

std::string WeaponSelector::DpsText(const WeaponLevelData& level) {
    // Damage 10 at a delay of 0.5 with 2 bullets gives 40. The delay must be above zero, as it
    // divides.
    const float dps =
        static_cast<float>(level.damage) / level.shootDelay * static_cast<float>(level.shotsCount);
    return "<size=40>" + StringFormats::FormatInt(MathUtil::RoundToInt(dps), kDpsDigits) + "<size=35>/s";
}

void WeaponSelector::SaveLastWeapon() {
    PreferenceStore::SetInt(kWeaponIdKey, static_cast<int32_t>(weaponType));
}

void WeaponSelector::SwitchWeapon() {
    const WeaponsController* weapons = WeaponsController::instance;
    if (!weapons || weapons->weaponDatas.empty())
        return;
    const size_t count = weapons->weaponDatas.size();
    for (size_t i = 0; i < count; ++i) {
        // The kind's value serves as its index, so weaponDatas has to stand in enum order. With
        // four entries and Shotgun (3) selected, the steps visit 0, 1, 2 and at last 3 itself; if
        // none is open, nothing changes.
        const WeaponData& next = weapons->weaponDatas[(static_cast<size_t>(weaponType) + i + 1) % count];
        if (next.isOpen)
            return OnWeaponChanged(next.weaponType, next.weaponLevel);
    }
}

void WeaponSelector::OnWeaponChanged(WeaponType type, int32_t level) {
    weaponType = type;
    weaponLevel = level;
    // Saves the member, so weaponType has to be set beforehand.
    SaveLastWeapon();
    SelectWeapon(type);
    CheckActiveBar();
    UpdateWeaponBar();
}
