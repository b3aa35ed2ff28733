#pragma once

#include <string>

#include "combat/WeaponData.h"
#include "platform/objects/Component.h"
#include "platform/objects/SingleInstance.h"

class GameObject;
class TextLabel;
class UIImage;

// The weapon bar: restores and saves the selected weapon kind, equips it, shows its icon and damage per
// second, and switches to the next owned kind. The bar shows only when more than one kind is owned.
class WeaponSelector : public Component, public SingleInstance<WeaponSelector> {
  public:
    static constexpr const char* kWeaponIdKey = "weaponID";

    GameObject* barObj = nullptr;
    UIImage* barWeaponImage = nullptr;
    TextLabel* dpsText = nullptr;
    WeaponType weaponType = WeaponType::Gun;
    int32_t weaponLevel = 0;

    void Init();
    // The saved kind; a damaged value (not a kind, or a kind not owned) gives Gun.
    void LoadLastWeapon();
    void SelectWeapon(WeaponType type);
    void CheckActiveBar();
    void UpdateWeaponBar();
    void SetDps();
    void SaveLastWeapon();
    // Selects the next owned kind after the selected one, going round; the selected one when it is alone.
    void SwitchWeapon();
    void OnWeaponChanged(WeaponType type, int32_t level);

    // The damage-per-second text of a level: "<size=40>" + the number + "<size=35>/s".
    static std::string DpsText(const WeaponLevelData& level);

    void Awake() override;
};
