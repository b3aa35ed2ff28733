/*
 * Sets the character and a turret against each other in one scene and checks what each does to the
 * other. BuildFight joins player, weapons, health, fever and turret through the game's builders,
 * then runs a frame so the tests start from a running scene. The turret's side needs no further
 * call, but the character fires only after LoadWeapons, so leaving that out gives a one-sided
 * fight. A kill travels on to the radar, the saved state and the fever.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/CombatSceneFixture.h"
#include "combat/Turret.h"
#include "platform/render/ParticleBurst.h"
#include "platform/store/PreferenceStore.h"
#include "player/PlayerFeverController.h"
#include "player/PlayerHealth.h"
#include "scene/FeverBuilder.h"
#include "scene/TurretSceneBuilder.h"
#include "support/HoldPlayer.h"

namespace {

// The store key under which the turret saves that it was destroyed, as the value 1.
constexpr const char* kKey = "Yard_Room_2_turret_0";

// The character with its weapons, its health tied to the fighting and the fever (10 % a kill, no idle
// drain, 2 seconds), as the game wires them, and a turret 6 units ahead of it with its head turned toward
// it: 30 hit points, a 10-damage bullet every second.
class TurretFightTest : public CombatSceneFixture {
  protected:
    void BuildFight() {
        CombatContent combat = Content();
        combat.bullets.push_back(BulletKind(BulletType::Turret_Bullet_1));
        const TurretKindContent kind{.rageRadius = 9.0f,
                                     .attackDelay = 1.0f,
                                     .attackSpeed = 1.0f,
                                     .damageValue = 10,
                                     .healthAmount = 30};
        FeverContent fever{.damageMul = 1.5f,
                           .shotSpeedMul = 1.5f,
                           .speedMul = 1.2f,
                           .percFromMob = 10.0f,
                           .feverTime = 2.0f,
                           .degreesePercPerSec = 0.0f,
                           .degreesePercPerSecAfterActive = 50.0f};
        Build([=](Scene& built) {
            // The order matters: the player must exist before it is looked up, and the combat
            // parts are built on the player and the interface before health and fever are tied to
            // them.
            PlayerBuilder::Build(built);
            GameObject* interface = built.CreateObject("Interface");
            interface->AddComponent<Canvas>();
            GameObject& player = *built.Find("Player");
            CombatSceneBuilder::Build(built, combat, player, *interface);
            PlayerBuilder::LinkHealthToCombat(player);
            FeverBuilder::Build(built, *interface, player, fever);
            GameObject* room = built.CreateObject("Room");
            TurretSceneBuilder::BuildTurret(
                built, *room, {.kind = "L1", .position = {0, 0, 6}, .rotationY = 180}, kind, {}, kKey);
        });
        HoldPlayerAtItsHeight();
        turret = scene->Find("Turret")->GetComponent<Turret>();
        RunFrames(1);
    }

    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // lands just under a whole number.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }

    Turret* turret = nullptr;
};

TEST_F(TurretFightTest, ARagedTurretsBulletsTakeTheCharactersHealthTenAtATime) {
    // No weapons are loaded, so the turret is not shot down while its bullets are counted.
    BuildFight();
    RunSeconds(3.5);
    ASSERT_TRUE(turret->isRaged());
    const PlayerHealth& health = *PlayerHealth::instance;
    const float lost = health.totalHealth - health.currHealth;
    EXPECT_GE(lost, 20.0f);
    // A loss of 20 or 30 leaves no remainder, while a refill that had begun would leave one.
    EXPECT_EQ(std::fmod(lost, 10.0f), 0.0f) << "whole bullets of 10, no refill yet";
}

TEST_F(TurretFightTest, ADeadCharacterIsNotShotAt) {
    BuildFight();
    // Set directly, without any damage, so the turret's reaction to the flag is tested alone.
    PlayerHealth::instance->isDead = true;
    RunSeconds(3.0);
    EXPECT_FALSE(turret->isRaged());
    EXPECT_EQ(BulletsInFlight(), 0u);
}

TEST_F(TurretFightTest, TheCharacterShootsTheTurretDownWhichLeavesTheRadarAndFillsTheFever) {
    BuildFight();
    LoadWeapons();
    // 30 hit points take three gun hits of 10, one every 0.5 s; the rest of the time covers
    // turning, scanning and the bullets' flight.
    RunSeconds(4.0);
    EXPECT_TRUE(turret->isKilled);
    EXPECT_FALSE(turret->gameObject->activeSelf());
    EXPECT_EQ(PreferenceStore::GetInt(kKey), 1);
    const auto& listed = Radar().visibleTargets;
    EXPECT_EQ(std::find(listed.begin(), listed.end(), turret->gameObject), listed.end());
    // One kill is worth 10 percent, stored as 0.1, and with no idle drain the value stays exact.
    EXPECT_FLOAT_EQ(PlayerFeverController::instance->currPerc, 0.1f);
}

TEST_F(TurretFightTest, TheWeaponInHandSparksOnlyWhileInFeverAndTheShooterTakesTheFeverFactors) {
    BuildFight();
    LoadWeapons();
    // With the turret gone there is no target to shoot, so the fever fills only from the kills
    // reported below.
    turret->gameObject->SetActive(false);
    const ParticleBurst* sparks = Weapons().currentWeapon->feverParticle;
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->isEmitting());

    // Ten kills at 10 percent each fill the fever exactly.
    for (int kill = 0; kill < 10; ++kill)
        PlayerFeverController::instance->OnEnemieKilled();
    RunFrames(1);
    ASSERT_TRUE(PlayerFeverController::instance->isActive);
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_TRUE(Shooter().fever.IsActive());
    EXPECT_EQ(Shooter().fever.DamageMul(), 1.5f);
    EXPECT_EQ(Shooter().fever.ShotSpeedMul(), 1.5f);

    // Just past the 2 s the fever lasts; the shot speed factor then falls back to 1, which changes
    // nothing.
    RunSeconds(2.1);
    EXPECT_FALSE(PlayerFeverController::instance->isActive);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_EQ(Shooter().fever.ShotSpeedMul(), 1.0f);
}

}  // namespace
