#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/AutoplayWeaponChoice.h"
#include "combat/CombatSceneFixture.h"
#include "platform/store/PreferenceStore.h"

namespace {

// The fixture's weapons' damage a second by level on a target 5 units away (half a unit across, so that
// bullets straying up to 5.7 degrees hit): Gun 20, 30, 50 and ARiffle 40, 50, 80 (no stray); MicroSMG
// 27.8, 37.1, 58 (strays 2 to 6 degrees); Shotgun 2.2, 3.7, 6.6 (every pellet strays 5 to 15 degrees).
struct StrongestCase {
    const char* name;
    std::array<int32_t, 4> levels;  // Gun, MicroSMG, ARiffle, Shotgun
    WeaponType strongest;
};

class AutoplayWeaponChoiceTest : public CombatSceneFixture,
                                 public ::testing::WithParamInterface<StrongestCase> {
  protected:
    void SetUp() override {
        CombatSceneFixture::SetUp();
        BuildCombat();
    }

    // The levels saved and loaded as the world set-up loads them, with Gun in hand.
    static void Own(const std::array<int32_t, 4>& levels) {
        for (size_t kind = 0; kind < levels.size(); ++kind)
            PreferenceStore::SetInt(WeaponsController::LevelKey(static_cast<WeaponType>(kind)), levels[kind]);
        PreferenceStore::SetInt("weaponID", 0);
        LoadWeapons();
    }
};

TEST_P(AutoplayWeaponChoiceTest, TheStrongestIsTheOwnedKindWithTheMostDamageASecondOnATarget) {
    Own(GetParam().levels);
    EXPECT_EQ(AutoplayWeaponChoice::Strongest(), GetParam().strongest);
}

// Pressing the bar goes round the owned kinds; the bot stops pressing once the strongest is in hand.
TEST_P(AutoplayWeaponChoiceTest, PressingTheBarBringsTheStrongestIntoTheHandAndKeepsItThere) {
    Own(GetParam().levels);
    for (int press = 0; press < 8; ++press)
        AutoplayWeaponChoice::SwitchTowardTheStrongest();
    EXPECT_EQ(Weapons().currWeaponType, GetParam().strongest);
    EXPECT_EQ(Selector().weaponType, GetParam().strongest);
}

INSTANTIATE_TEST_SUITE_P(
    Owned, AutoplayWeaponChoiceTest,
    ::testing::Values(StrongestCase{"GunAlone", {1, 0, 0, 0}, WeaponType::Gun},
                      StrongestCase{"AStrongGunOverANewSmallGun", {3, 1, 0, 0}, WeaponType::Gun},
                      StrongestCase{"ANewSmallGunOverAWeakGun", {1, 1, 0, 0}, WeaponType::MicroSMG},
                      StrongestCase{"AShotgunBoughtLastIsPassedOver", {3, 3, 2, 1}, WeaponType::MicroSMG},
                      StrongestCase{
                          "TheTopShotgunStraysWideOfATargetFarOff", {3, 3, 2, 3}, WeaponType::MicroSMG},
                      StrongestCase{"TheTopRifle", {1, 1, 3, 3}, WeaponType::ARiffle}),
    [](const ::testing::TestParamInfo<StrongestCase>& info) { return std::string(info.param.name); });

}  // namespace
