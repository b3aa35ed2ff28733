/*
 * Builds a scene with the player and the combat parts from a small content table, and gives tests
 * short ways to reach them. SetUp() only resets input and the random seed; a derived test calls
 * BuildCombat() itself, with the default table or a changed copy, and LoadWeapons() after that if
 * it needs weapons. The accessors follow static instance pointers without a check, so they are
 * valid only after the build. BulletKind(), Level() and Kind() fill in the rows from which
 * Content() puts the table together.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/Bullet.h"
#include "combat/BulletsController.h"
#include "combat/BulletsPool.h"
#include "combat/DetectRadar.h"
#include "combat/PlayerShooter.h"
#include "combat/Weapon.h"
#include "combat/WeaponSelector.h"
#include "combat/WeaponsController.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "player/PlayerController.h"
#include "scene/CombatContent.h"
#include "scene/CombatSceneBuilder.h"
#include "scene/PlayerBuilder.h"
#include "support/HoldPlayer.h"
#include "support/StoreSceneFixture.h"

// The character with its combat parts as the game builds them, from a small table: every weapon kind
// with three levels of (shootDelay, damage, shotsCount) that differ by kind, fired as one bullet kind
// per weapon kind. The character is held at its height (there is no floor) at the origin, facing +z.
// The weapons are not loaded yet when a test starts: LoadWeapons() does what the world set-up does.
class CombatSceneFixture : public StoreSceneFixture {
  protected:
    using BulletType = BulletData::BulletType;

    // Tests work out their frame counts from these two: a bullet that meets nothing flies 20 units
    // in its 1 s of life.
    static constexpr float kBulletSpeed = 20.0f;
    static constexpr float kBulletLifeTime = 1.0f;

    void SetUp() override {
        StoreSceneFixture::SetUp();
        Input::Reset();
        // A fixed seed makes random values, and whatever is drawn from them, repeat from run to
        // run.
        Random::InitState(11);
    }
    void TearDown() override {
        Input::Reset();
        StoreSceneFixture::TearDown();
    }

    // Kinds made here differ in their type alone, so a test that needs another speed changes the
    // entry in the table before the build.
    static BulletKindContent BulletKind(BulletType type) {
        BulletKindContent bullet;
        bullet.bulletType = type;
        bullet.speed = kBulletSpeed;
        bullet.lifeTime = kBulletLifeTime;
        bullet.radius = 0.1f;
        bullet.shootSound = "shot";
        return bullet;
    }

    // The defaults describe a single shot with an angle range of zero width.
    static WeaponLevelContent Level(BulletType bullet, float shootDelay, int32_t damage, int32_t shots = 1,
                                    float minAngle = 0.0f, float maxAngle = 0.0f) {
        WeaponLevelContent level;
        level.bulletType = bullet;
        level.weaponSprite = "pistol";
        level.shootDelay = shootDelay;
        level.damage = damage;
        level.shotsCount = shots;
        level.angleRange.minVal = minAngle;
        level.angleRange.maxVal = maxAngle;
        return level;
    }

    // The levels are taken by value and moved into the kind. A level of 0 means not owned, so the
    // entries of the list belong to levels 1, 2 and so on.
    static WeaponKindContent Kind(WeaponType type, int32_t level, std::vector<WeaponLevelContent> levels) {
        WeaponKindContent kind;
        kind.weaponType = type;
        kind.weaponLevel = level;
        kind.weaponLevelDatas = std::move(levels);
        return kind;
    }

    // Gun owned at level 1, the others not owned.
    static CombatContent Content() {
        // Bullet kinds are listed apart from the weapons that fire them, and a bullet type used by
        // a weapon level needs its own entry here. Turret_Bullet_1 has none; a test that wants it
        // adds it before the build.
        CombatContent combat;
        for (BulletType type : {BulletType::Gun_Bullet_1, BulletType::MicroSMG_Bullte_1,
                                BulletType::ARifle_Bullet_1, BulletType::Shotgun_Bullet_1})
            combat.bullets.push_back(BulletKind(type));
        combat.weapons = {
            Kind(WeaponType::Gun, 1,
                 {Level(BulletType::Gun_Bullet_1, 0.5f, 10), Level(BulletType::Gun_Bullet_1, 0.4f, 12),
                  Level(BulletType::Gun_Bullet_1, 0.3f, 15)}),
            Kind(WeaponType::MicroSMG, 0,
                 {Level(BulletType::MicroSMG_Bullte_1, 0.1f, 3, 1, 2.0f, 6.0f),
                  Level(BulletType::MicroSMG_Bullte_1, 0.1f, 4, 1, 2.0f, 6.0f),
                  Level(BulletType::MicroSMG_Bullte_1, 0.08f, 5, 1, 2.0f, 6.0f)}),
            Kind(WeaponType::ARiffle, 0,
                 {Level(BulletType::ARifle_Bullet_1, 0.2f, 8), Level(BulletType::ARifle_Bullet_1, 0.2f, 10),
                  Level(BulletType::ARifle_Bullet_1, 0.15f, 12)}),
            Kind(WeaponType::Shotgun, 0,
                 {Level(BulletType::Shotgun_Bullet_1, 0.8f, 5, 5, 5.0f, 15.0f),
                  Level(BulletType::Shotgun_Bullet_1, 0.7f, 6, 6, 5.0f, 15.0f),
                  Level(BulletType::Shotgun_Bullet_1, 0.6f, 7, 8, 5.0f, 15.0f)}),
        };
        return combat;
    }

    // The default table is made afresh for each call, so changes made by one test do not reach
    // another. Calling this a second time in a test builds the scene again, and pointers into the
    // earlier scene should not be kept across that.
    void BuildCombat(const CombatContent& combat = Content()) {
        // The table is copied into the lambda, which therefore does not depend on how long the
        // caller's table lives.
        Build([combat](Scene& built) {
            // The player comes first: the combat builder is handed the object found by the name
            // "Player", and that pointer is dereferenced unchecked.
            PlayerBuilder::Build(built);
            GameObject* interface = built.CreateObject("Interface");
            interface->AddComponent<Canvas>();
            CombatSceneBuilder::Build(built, combat, *built.Find("Player"), *interface);
        });
        // Needs the built player, and comes before the first frame so that the character has no
        // time to fall.
        HoldPlayerAtItsHeight();
        RunFrames(1);
    }

    static void LoadWeapons() { WeaponsController::instance->Init(); }

    static WeaponsController& Weapons() { return *WeaponsController::instance; }
    static WeaponSelector& Selector() { return *WeaponSelector::instance; }
    static PlayerShooter& Shooter() { return *PlayerShooter::instance; }
    static DetectRadar& Radar() { return *Shooter().playerEnemiesRadar; }

    // The bullets out of the pool now, and those waiting in it.
    static size_t BulletsInFlight() { return BulletsPool::instance->bulletsPoolDatas.inUseCount(); }
    // Sums the waiting bullets over the kinds the queues know. Together with BulletsInFlight()
    // this shows whether a bullet was lost or queued twice.
    static size_t Idle() {
        const BulletsPool::BulletsQueues& queues = BulletsPool::instance->bulletsPoolDatas;
        size_t idle = 0;
        for (BulletType kind : queues.kinds())
            idle += queues.idleCount(kind);
        return idle;
    }

    // The weapon objects shown, by name.
    std::vector<std::string> ShownWeapons() const {
        std::vector<std::string> shown;
        for (const WeaponData& data : Weapons().weaponDatas) {
            // Looks at the first level's weapon object as the one that stands for the kind, so a
            // kind with an empty level list must not be in the table. The names come in the order
            // of weaponDatas.
            const Weapon* weapon = data.weaponLevelDatas.front().weapon;
            if (weapon->gameObject->activeSelf())
                shown.push_back(weapon->gameObject->name);
        }
        return shown;
    }
};
