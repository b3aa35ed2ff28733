/*
 * Checks how weapon levels and the selected weapon are read from the preference store, repaired
 * when damaged, switched and written back. The scene tests put keys in the store first, then call
 * LoadWeapons, since the loaded state comes from whatever the store holds at that moment. They
 * then compare the weapon data, the selector and its bar, the shown objects and the store, which
 * must all agree. The last groups need no scene: they call the damage-per-second text and the
 * bullet spread directly as static functions.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/CombatSceneFixture.h"
#include "core/LevelController.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

namespace {

class WeaponsTest : public CombatSceneFixture {
  protected:
    // The base set-up has to run before BuildCombat. LoadWeapons is left to the tests, so that
    // they can write saved keys before anything reads them.
    void SetUp() override {
        CombatSceneFixture::SetUp();
        BuildCombat();
    }

    static int32_t LevelOf(WeaponType type) { return Weapons().GetWeaponDataByType(type)->weaponLevel; }
    static bool BarShown() { return Selector().barObj->activeSelf(); }
};

TEST_F(WeaponsTest, WithNothingSavedEveryKindHasItsDefaultLevelAndGunIsInHand) {
    LoadWeapons();
    EXPECT_EQ(LevelOf(WeaponType::Gun), 1);
    EXPECT_EQ(LevelOf(WeaponType::Shotgun), 0);
    // Level 0 means the kind is not owned, so isOpen is false and the selector has nothing to
    // offer besides the gun.
    EXPECT_FALSE(Weapons().GetWeaponDataByType(WeaponType::Shotgun)->isOpen);
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Gun);
    EXPECT_EQ(ShownWeapons(), std::vector<std::string>{"Weapon_Gun"});
    EXPECT_FALSE(BarShown()) << "only one kind is owned";
    Selector().SwitchWeapon();
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Gun) << "no other kind to switch to";
}

TEST_F(WeaponsTest, SavedKeysEquipTheSelectedKindAtItsSavedLevel) {
    // The selected kind is saved as a number, here 3 for the shotgun, while a level is saved under
    // a key that ends in the kind's name. The selection takes effect here because the saved level
    // of 2 makes the shotgun owned.
    PreferenceStore::SetInt("weaponID", 3);
    PreferenceStore::SetInt("WeaponID_level Shotgun", 2);
    LoadWeapons();
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Shotgun);
    EXPECT_EQ(ShownWeapons(), std::vector<std::string>{"Weapon_Shotgun"});
    EXPECT_EQ(Weapons().currentWeapon->weaponLevelData.shotsCount, 6) << "level 2";
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Selector().barWeaponImage->sprite, "pistol");
    EXPECT_EQ(Selector().dpsText->text, "<size=40>51<size=35>/s") << "6 / 0.7 x 6 = 51.4";
}

// One way of damaging a saved level. The function takes the key, so the same damage can be done to
// two kinds whose defaults differ: 1 for the gun and 0 for the shotgun.
struct DamagedLevelCase {
    const char* name;
    std::function<void(const std::string& key)> write;
};

class DamagedLevelTest : public WeaponsTest, public ::testing::WithParamInterface<DamagedLevelCase> {};

TEST_P(DamagedLevelTest, ADamagedSavedLevelFallsBackToTheDefaultAndTheGameGoesOn) {
    GetParam().write("WeaponID_level Gun");
    GetParam().write("WeaponID_level Shotgun");
    // The selection itself is sound. It is dropped because the shotgun's damaged level falls back
    // to 0, which leaves that kind unowned.
    PreferenceStore::SetInt("weaponID", 3);
    LoadWeapons();
    EXPECT_EQ(LevelOf(WeaponType::Gun), 1) << GetParam().name;
    EXPECT_EQ(LevelOf(WeaponType::Shotgun), 0) << GetParam().name;
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Gun) << "the saved kind is not owned";
    EXPECT_EQ(ShownWeapons(), std::vector<std::string>{"Weapon_Gun"});
}

// The text "3" and the float 2.0 would be valid levels if they were converted, so these cases show
// that the stored type counts as well as the number. Level 3 is accepted elsewhere in these tests,
// which makes 4 the first value past the end.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedLevelTest,
    ::testing::Values(
        DamagedLevelCase{"text", [](const std::string& key) { PreferenceStore::SetString(key, "3"); }},
        DamagedLevelCase{"negative", [](const std::string& key) { PreferenceStore::SetInt(key, -2); }},
        DamagedLevelCase{"past the last level",
                         [](const std::string& key) { PreferenceStore::SetInt(key, 4); }},
        DamagedLevelCase{"a float", [](const std::string& key) { PreferenceStore::SetFloat(key, 2.0f); }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "past
        // the last level" becomes "past_the_last_level".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(WeaponsTest, ADamagedSelectedKindFallsBackToGun) {
    // The rifle, kind 2, is owned here. If the text "2" were read as a number the rifle would be
    // equipped, so getting the gun proves that the text was refused.
    PreferenceStore::SetInt("WeaponID_level ARiffle", 1);
    for (auto write : std::vector<std::function<void()>>{[] { PreferenceStore::SetString("weaponID", "2"); },
                                                         [] { PreferenceStore::SetInt("weaponID", -1); },
                                                         [] { PreferenceStore::SetInt("weaponID", 4); }}) {
        write();
        LoadWeapons();
        EXPECT_EQ(Weapons().currWeaponType, WeaponType::Gun);
        // The selector holds a kind of its own, which must follow the fallback too, or the next
        // switch would start from the wrong weapon.
        EXPECT_EQ(Selector().weaponType, WeaponType::Gun);
    }
    PreferenceStore::SetInt("weaponID", 2);
    LoadWeapons();
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::ARiffle) << "a sound value is kept";
}

TEST_F(WeaponsTest, SwitchingSkipsKindsNotOwnedAndGoesRound) {
    PreferenceStore::SetInt("WeaponID_level Shotgun", 1);
    LoadWeapons();
    ASSERT_TRUE(BarShown());
    // With kinds 0 and 3 owned, the first switch goes from 0 to 3 past the two between, and the
    // second wraps round to 0. The store is checked after both, because a switch saves the new
    // kind at once.
    Selector().SwitchWeapon();
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Shotgun);
    EXPECT_EQ(PreferenceStore::GetInt("weaponID", -1), 3);
    EXPECT_EQ(ShownWeapons(), std::vector<std::string>{"Weapon_Shotgun"});
    Selector().SwitchWeapon();
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::Gun);
    EXPECT_EQ(PreferenceStore::GetInt("weaponID", -1), 0);
}

TEST_F(WeaponsTest, ABoughtLevelIsSavedAndEquippedAtOnce) {
    LoadWeapons();
    // The rifle starts unowned at level 0. This single call must store its level, select it, equip
    // it and refresh the bar, with no reload in between.
    Weapons().OnWeaponUpgraded(WeaponType::ARiffle, 2);
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level ARiffle", -1), 2);
    EXPECT_EQ(PreferenceStore::GetInt("weaponID", -1), 2);
    EXPECT_EQ(Weapons().currWeaponType, WeaponType::ARiffle);
    EXPECT_EQ(Weapons().currentWeapon->weaponLevelData.damage, 10);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Selector().dpsText->text, "<size=40>50<size=35>/s");
}

TEST_F(WeaponsTest, SaveAllWritesEveryKindsLevelBackAfterAWipe) {
    PreferenceStore::SetInt("WeaponID_level MicroSMG", 3);
    LoadWeapons();
    // After the wipe the levels exist only in memory, so what SaveAll writes must come from the
    // loaded data.
    PreferenceStore::DeleteAll();
    Weapons().SaveAll();
    Selector().SaveLastWeapon();
    // The default of -1 tells a missing key from a saved 0, which matters for the kinds that are
    // not owned.
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level Gun", -1), 1);
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level MicroSMG", -1), 3);
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level ARiffle", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level Shotgun", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("weaponID", -1), 0);
}

// Finishing the last world wipes the store; the weapon levels and the selected kind are written back.
TEST_F(WeaponsTest, TheWipeAfterTheLastWorldKeepsTheWeaponLevelsAndTheSelectedKind) {
    PreferenceStore::SetInt("WeaponID_level Shotgun", 2);
    PreferenceStore::SetInt("weaponID", 3);
    LoadWeapons();
    scene->CreateObject("LevelController")->AddComponent<LevelController>();
    RunFrames(1);
    // An unrelated key acts as a marker. Its disappearance proves that the wipe took place;
    // without it, weapon keys that were simply left alone would pass the test too.
    PreferenceStore::SetInt("Yard_Room_2_isOpen", 1);
    LevelController::instance->AddLvl();
    EXPECT_FALSE(PreferenceStore::HasKey("Yard_Room_2_isOpen"));
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level Shotgun", -1), 2);
    EXPECT_EQ(PreferenceStore::GetInt("WeaponID_level Gun", -1), 1);
    EXPECT_EQ(PreferenceStore::GetInt("weaponID", -1), 3);
}

struct DpsCase {
    float shootDelay;
    int32_t damage;
    int32_t shotsCount;
    const char* text;
};

class DpsTextTest : public ::testing::TestWithParam<DpsCase> {};

// The figure is damage times shots divided by the delay: 10 x 1 / 0.3 = 33.3 shows as 33, and 600
// x 2 / 0.1 = 12000 shows as 12K. A delay of 0.4 gives exactly 2.5, which tells rounding to even
// (2) from rounding up (3).
TEST_P(DpsTextTest, ShowsDamagePerSecondRoundedHalfToEven) {
    WeaponLevelData level;
    level.shootDelay = GetParam().shootDelay;
    level.damage = GetParam().damage;
    level.shotsCount = GetParam().shotsCount;
    EXPECT_EQ(WeaponSelector::DpsText(level), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Levels, DpsTextTest,
                         ::testing::Values(DpsCase{0.3f, 10, 1, "<size=40>33<size=35>/s"},
                                           DpsCase{0.5f, 5, 5, "<size=40>50<size=35>/s"},
                                           DpsCase{0.4f, 1, 1, "<size=40>2<size=35>/s"},  // 2.5 to even
                                           DpsCase{0.1f, 600, 2, "<size=40>12K<size=35>/s"}));

// How far a direction strays from +z, in degrees.
float OffForward(const glm::vec3& direction) {
    return glm::degrees(std::acos(glm::dot(glm::normalize(direction), glm::vec3(0.0f, 0.0f, 1.0f))));
}

class SpreadTest : public ::testing::TestWithParam<float> {};

// The spread is `a` degrees to the side and half of it up or down, so a bullet strays at most `a` and
// at least as far as the half-height ellipse allows.
TEST_P(SpreadTest, EveryBulletStraysWithinTheSpreadsBounds) {
    // A fixed seed makes the 500 draws the same on each run, so a failure can be repeated.
    Random::InitState(3);
    const float angle = GetParam();
    // The smallest stray is straight up or down, where the offset is half the sideways one. The
    // halving applies to the tangent and not to the angle: for 30 degrees, tan is 0.577, half of
    // it 0.289, and the result about 16.1 degrees rather than 15.
    const float least = glm::degrees(std::atan(std::tan(glm::radians(angle)) * 0.5f));
    float largest = 0.0f;
    for (int draw = 0; draw < 500; ++draw) {
        const float off = OffForward(Weapon::SpreadDirection({0.0f, 0.0f, 1.0f}, angle));
        EXPECT_LE(off, angle + 1e-3f);
        EXPECT_GE(off, least - 1e-3f);
        // The bounds alone would also accept bullets that all stay near the smallest stray, so the
        // widest one is kept and must come within 5% of the full angle, 28.5 degrees for 30.
        largest = std::max(largest, off);
    }
    EXPECT_GE(largest, angle * 0.95f) << "some bullets go out sideways all the way";
}

// At 0 degrees both bounds meet at zero, so the direction must come back unchanged within the
// tolerance.
INSTANTIATE_TEST_SUITE_P(Angles, SpreadTest, ::testing::Values(0.0f, 2.0f, 10.0f, 30.0f));

TEST(SpreadDirectionTest, FollowsTheTargetDirection) {
    Random::InitState(5);
    // This target points backward, sideways and slightly down, so a spread built around the
    // world's forward axis instead of the target would fail here.
    const glm::vec3 target = glm::normalize(glm::vec3(1.0f, -0.2f, -1.0f));
    EXPECT_LT(glm::distance(Weapon::SpreadDirection(target, 0.0f), target), 1e-5f);
    const glm::vec3 spread = Weapon::SpreadDirection(target, 12.0f);
    EXPECT_LE(glm::degrees(std::acos(glm::dot(glm::normalize(spread), target))), 12.0f + 1e-3f);
}

}  // namespace
