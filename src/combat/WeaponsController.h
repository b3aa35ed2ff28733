#pragma once

#include <string>
#include <vector>

#include "combat/WeaponData.h"
#include "platform/objects/Component.h"
#include "platform/objects/EventList.h"
#include "platform/objects/SingleInstance.h"

class Weapon;

// Holds the weapon kinds with their levels, loads and saves the level of each kind, and equips one.
class WeaponsController : public Component, public SingleInstance<WeaponsController> {
  public:
    // Saved key prefix of a kind's level: "WeaponID_level " + the kind's member name.
    static constexpr const char* kLevelKeyPrefix = "WeaponID_level ";

    // One entry per kind, in the order of the enumeration.
    std::vector<WeaponData> weaponDatas;
    Weapon* currentWeapon = nullptr;
    WeaponType currWeaponType = WeaponType::Gun;
    EventList<> onInit;  // raised once the levels are loaded

    void Init();
    // Every kind's saved level; a kind without one, or with one that is not a level of its table
    // (negative, past the last level), keeps its default.
    void LoadWeapons();
    void SaveAll();
    WeaponData* GetWeaponDataByType(WeaponType weaponType);
    void SetWeaponDataLevel(WeaponType weaponType, int32_t level);
    // Shows the kind's model at its level and hides every other. A kind without an entry or without
    // an owned level only hides them, and what was equipped stays recorded.
    void SetCurrentWeapon(WeaponType weaponType);
    // A bought level: saved and equipped at once.
    void OnWeaponUpgraded(WeaponType weaponType, int32_t level);

    static std::string LevelKey(WeaponType weaponType);

    void Awake() override;

  private:
    void Equip(WeaponData& data);
};
