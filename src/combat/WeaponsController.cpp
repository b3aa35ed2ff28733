/*
 * Holds the weapon kinds with their owned levels, stores those levels and puts one model in the
 * hand. LoadWeapons settles the level and isOpen of each kind before onInit is invoked. An upgrade
 * is stored here first and then passed to the WeaponSelector, whose OnWeaponChanged comes back
 * through SetCurrentWeapon to equip the new level.
 */
#include "combat/WeaponsController.h"

#include "combat/Weapon.h"
#include "combat/WeaponSelector.h"
#include "platform/store/PreferenceStore.h"

namespace {

bool IsLevelOf(const WeaponData& data, int32_t level) {
    // Zero is valid and means not owned; the upper bound is inclusive because levels count from 1,
    // so three entries allow 0 to 3.
    return level >= 0 && static_cast<size_t>(level) <= data.weaponLevelDatas.size();
}

}  // namespace

void WeaponsController::Awake() {
    RegisterInstance();
}

void WeaponsController::Init() {
    LoadWeapons();
    onInit.Invoke();
}

void WeaponsController::LoadWeapons() {
    for (WeaponData& data : weaponDatas) {
        const int32_t saved = PreferenceStore::GetInt(LevelKey(data.weaponType), data.weaponLevel);
        // A saved level outside the range is ignored and the level set by content stays.
        if (IsLevelOf(data, saved))
            data.weaponLevel = saved;
        data.isOpen = data.weaponLevel > 0;
    }
}

void WeaponsController::SaveAll() {
    for (const WeaponData& data : weaponDatas)
        PreferenceStore::SetInt(LevelKey(data.weaponType), data.weaponLevel);
}

WeaponData* WeaponsController::GetWeaponDataByType(WeaponType weaponType) {
    for (WeaponData& data : weaponDatas) {
        if (data.weaponType == weaponType)
            return &data;
    }
    return nullptr;
}

void WeaponsController::SetWeaponDataLevel(WeaponType weaponType, int32_t level) {
    WeaponData* data = GetWeaponDataByType(weaponType);
    if (!data)
        return;
    data->weaponLevel = level;
    // isOpen must change together with the level, since the selector goes by it.
    data->isOpen = level > 0;
    PreferenceStore::SetInt(LevelKey(weaponType), level);
}

void WeaponsController::SetCurrentWeapon(WeaponType weaponType) {
    for (WeaponData& data : weaponDatas) {
        for (const WeaponLevelData& level : data.weaponLevelDatas) {
            // A kind's models are all hidden before Equip shows one, because several levels may
            // share a model and hiding it later would undo that.
            if (level.weapon)
                level.weapon->SetActive(false);
        }
        if (data.weaponType == weaponType)
            Equip(data);
    }
}

void WeaponsController::Equip(WeaponData& data) {
    if (!IsLevelOf(data, data.weaponLevel) || data.weaponLevel < 1)
        return;
    // Level 1 is entry 0, which is why level 0 is turned away above.
    const WeaponLevelData& level = data.weaponLevelDatas[static_cast<size_t>(data.weaponLevel - 1)];
    if (!level.weapon)
        return;
    currWeaponType = data.weaponType;
    level.weapon->SetWeaponData(level);
    level.weapon->SetActive(true);
    currentWeapon = level.weapon;
}

void WeaponsController::OnWeaponUpgraded(WeaponType weaponType, int32_t level) {
    // The level has to be stored before the selector is told, as Equip reads it from the data and
    // not from an argument.
    SetWeaponDataLevel(weaponType, level);
    if (WeaponSelector::instance)
        WeaponSelector::instance->OnWeaponChanged(weaponType, level);
}

std::string WeaponsController::LevelKey(WeaponType weaponType) {
    return kLevelKeyPrefix + WeaponData::WeaponTypeName(weaponType);
}
