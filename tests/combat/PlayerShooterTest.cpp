/*
 * Checks which target the player's shooter picks, when it fires and how it aims, in a full combat
 * scene. Tests place targets, then either let the radar scan find them or write the radar's list
 * themselves to take scanning out of the timing. The shooter reads that list, holds one target and
 * gathers fire time, and shots are counted afterwards from the scene's sound record. Saved weapon
 * choices have to be stored before LoadWeapons, and frame counts assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include <map>

#include "combat/CombatSceneFixture.h"
#include "combat/EnemyHitable.h"
#include "components/CharacterStateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/PreferenceStore.h"
#include "player/PlayerAnimsController.h"

namespace {

using Machine = CharacterStateMachine;

// Shots are told apart by their sound: one per bullet, all of a shot in the same frame.
class PlayerShooterTest : public CombatSceneFixture {
  protected:
    void SetUp() override {
        CombatSceneFixture::SetUp();
        BuildCombat();
    }

    // Makes an object with the layer, tag and collider of an enemy, and a hit point 1 unit above
    // it for the shooter to aim at. It adds no Health, so hits do not bring the target down during
    // long firing runs.
    GameObject* AddTarget(glm::vec3 position) {
        GameObject* target = scene->CreateObject("Target");
        target->SetLayer(LayerMask::NameToLayer("Enemy"));
        target->tag = "Enemy";
        target->transform.SetPosition(position);
        target->AddComponent<SphereCollider>()->SetRadius(0.4f);
        GameObject* hitPoint = scene->CreateObject("HitPoint", target);
        hitPoint->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
        target->AddComponent<EnemyHitable>()->hitTransform = &hitPoint->transform;
        return target;
    }

    // Bullets per frame that fired, from the scene's sound record.
    std::map<int64_t, int> ShotsByFrame() const {
        std::map<int64_t, int> shots;
        for (const AudioPlayLog::Entry& entry : scene->service<AudioPlayLog>().entries()) {
            // Keyed by frame, so a shotgun blast of five sounds becomes one entry with the value
            // 5, and the number of entries is the number of shots.
            if (entry.clip == "shot")
                ++shots[entry.frame];
        }
        return shots;
    }
    int ShotCount() const { return static_cast<int>(ShotsByFrame().size()); }

    // Holds the shooter on `target` by keeping it the radar's only entry, without scans.
    void HoldOnly(GameObject* target) {
        // Scanning stops first, so no later scan can replace the entry written next.
        Radar().SetActiveRadar(false);
        Radar().visibleTargets = {target};
    }
};

TEST_F(PlayerShooterTest, PicksTheNearestTargetAndKeepsItWhileTheRadarListsIt) {
    LoadWeapons();
    GameObject* far = AddTarget({0.0f, 0.0f, 7.0f});
    // About 5.4 units away against 7 for the other, so this one is picked although it was added
    // later and stands to the side.
    GameObject* near = AddTarget({2.0f, 0.0f, 5.0f});
    RunFrames(15);
    ASSERT_TRUE(Shooter().hasTarget);
    EXPECT_EQ(Shooter().detectedTransform, near);
    EXPECT_EQ(Shooter().shootTarget, near->transform.Find("HitPoint"));
    EXPECT_EQ(PlayerController::instance->combatLinks.ShootTarget(), Shooter().shootTarget);

    GameObject* nearer = AddTarget({-1.0f, 0.0f, 2.0f});
    RunFrames(15);
    EXPECT_EQ(Shooter().detectedTransform, near) << "a nearer target does not take the held one's place";

    near->SetActive(false);
    RunFrames(15);
    EXPECT_EQ(Shooter().detectedTransform, nearer) << "once the held one is gone the nearest is picked";
    // Taken off the list by hand while still active, which leaves the change visible to the
    // shooter without waiting for a scan.
    std::erase(Radar().visibleTargets, nearer);
    RunFrames(1);
    EXPECT_EQ(Shooter().detectedTransform, far) << "a target leaving the list is dropped in the same frame";
}

TEST_F(PlayerShooterTest, OfTwoTargetsAtTheSameDistanceTheFirstListedIsPicked) {
    GameObject* left = AddTarget({-3.0f, 0.0f, 4.0f});
    GameObject* right = AddTarget({3.0f, 0.0f, 4.0f});
    // Both targets are 5 units away (3 and 4 along the axes), so only the list order can decide.
    for (auto order : {std::vector<GameObject*>{left, right}, std::vector<GameObject*>{right, left}}) {
        Radar().SetActiveRadar(false);
        // This frame lets the shooter drop the target of the previous round; it would otherwise
        // keep it, whatever the new order.
        RunFrames(1);
        Radar().visibleTargets = order;
        RunFrames(1);
        EXPECT_EQ(Shooter().detectedTransform, order.front());
    }
}

TEST_F(PlayerShooterTest, WithoutTargetsNothingFiresAndTheAimingFallsBack) {
    LoadWeapons();
    GameObject* target = AddTarget({0.0f, 0.0f, 4.0f});
    HoldOnly(target);
    RunFrames(60);
    // Aiming rises by 4 per second, so it reaches 1 after a quarter of a second and stays capped
    // there.
    EXPECT_FLOAT_EQ(Shooter().aimingT, 1.0f);
    Radar().visibleTargets.clear();
    RunFrames(1);
    const int shots = ShotCount();
    EXPECT_FALSE(Shooter().hasTarget);
    // Losing the target throws the gathered fire time away, so a new target has to wait a full
    // interval.
    EXPECT_FLOAT_EQ(Shooter().shootD, 0.0f);
    RunFrames(60);
    EXPECT_EQ(ShotCount(), shots);
    EXPECT_FLOAT_EQ(Shooter().aimingT, 0.0f) << "4 per second down to 0";
}

// One weapon at one level, with the shots expected in the run and the bullets in each. For
// example, the Gun at level 1 fires every 0.5 s, and 190 frames are 3.17 s, which gives 6 shots.
struct IntervalCase {
    WeaponType weapon;
    int32_t level;
    int shots;
    int bulletsPerShot;
};

class ShotIntervalTest : public PlayerShooterTest, public ::testing::WithParamInterface<IntervalCase> {};

// Facing the target from the start, the first shot comes one interval after the target is held; the
// run lasts 190 frames, well clear of a shot due at its end.
TEST_P(ShotIntervalTest, FiresAtTheLevelsIntervalWithItsBulletCount) {
    const IntervalCase& param = GetParam();
    // Level and weapon in hand are saved before LoadWeapons, which takes them from the store.
    PreferenceStore::SetInt(WeaponsController::LevelKey(param.weapon), param.level);
    PreferenceStore::SetInt("weaponID", static_cast<int32_t>(param.weapon));
    LoadWeapons();
    HoldOnly(AddTarget({0.0f, 0.0f, 30.0f}));
    RunFrames(190);
    const auto shots = ShotsByFrame();
    EXPECT_EQ(static_cast<int>(shots.size()), param.shots);
    for (const auto& [frame, bullets] : shots)
        EXPECT_EQ(bullets, param.bulletsPerShot) << "frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShotIntervalTest,
                         ::testing::Values(IntervalCase{WeaponType::Gun, 1, 6, 1},
                                           IntervalCase{WeaponType::Gun, 3, 10, 1},
                                           IntervalCase{WeaponType::MicroSMG, 3, 39, 1},
                                           IntervalCase{WeaponType::Shotgun, 1, 3, 5},
                                           IntervalCase{WeaponType::Shotgun, 3, 5, 8}));

// While the body turns the fire time keeps gathering, uncapped: once aimed, one shot goes off every
// frame until it drops below the interval.
TEST_F(PlayerShooterTest, FireTimeGatheredWhileTurningIsSpentOneShotPerFrame) {
    PreferenceStore::SetInt("WeaponID_level ARiffle", 1);
    PreferenceStore::SetInt("weaponID", 2);  // one shot every 0.2 s
    LoadWeapons();
    GameObject* target = AddTarget({0.0f, 0.0f, 8.0f});
    auto& links = PlayerController::instance->combatLinks;
    // Kept so that the link can be put back later; replacing it with one that returns null stops
    // the body from turning to the target by itself.
    const auto turnToTarget = links.shootTarget;
    links.shootTarget = [] { return nullptr; };  // the body keeps facing away
    PlayerController::instance->rotateTransform->SetRotation(MathUtil::Euler({0.0f, 180.0f, 0.0f}));
    HoldOnly(target);
    RunFrames(60);
    EXPECT_EQ(ShotCount(), 0);
    EXPECT_FALSE(Shooter().isAimed);
    // 60 frames gather about 1 s, five times the 0.2 s interval, which shows that nothing caps it.
    EXPECT_NEAR(Shooter().shootD, 1.0f, 1e-3f);
    PlayerController::instance->rotateTransform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    links.shootTarget = turnToTarget;
    RunFrames(5);
    EXPECT_EQ(ShotCount(), 5) << "1 s gathered: five shots due, one per frame";
    // The five shots spend 1.0 s of about 1.083 s, leaving 0.083 s. The next shot is due 7 or 8
    // frames later and the one after it some 12 frames on, so just one falls in this run.
    RunFrames(12);
    EXPECT_EQ(ShotCount(), 6) << "then one every 0.2 s";
}

TEST_F(PlayerShooterTest, ADeadPlayerAimsAtNothingAndDoesNotFire) {
    LoadWeapons();
    bool dead = true;
    // Reads the local by reference, so flipping `dead` below revives the player without touching
    // the shooter again.
    Shooter().playerIsDead = [&dead] { return dead; };
    HoldOnly(AddTarget({0.0f, 0.0f, 6.0f}));
    RunFrames(60);
    EXPECT_EQ(ShotCount(), 0);
    EXPECT_FALSE(Shooter().isAimed);
    EXPECT_FLOAT_EQ(Shooter().aimingT, 0.0f);
    EXPECT_NEAR(Shooter().shootD, 1.0f, 1e-3f) << "the fire time still gathers";
    dead = false;
    // About 1 s is gathered and two shots of 0.5 s are due, but a frame fires one at most. It goes
    // off although aimingT has barely left 0, so firing does not wait for the aim to finish
    // rising.
    RunFrames(1);
    EXPECT_EQ(ShotCount(), 1);
}

TEST_F(PlayerShooterTest, FeverModeAimsAndFiresFasterAndHitsHarder) {
    LoadWeapons();  // Gun level 1: 0.5 s, damage 10
    // The three fever links are replaced directly, so no fever has to be filled or timed here.
    Shooter().fever.isActive = [] { return true; };
    Shooter().fever.shotSpeedMul = [] { return 2.0f; };
    Shooter().fever.damageMul = [] { return 1.5f; };
    HoldOnly(AddTarget({0.0f, 0.0f, 30.0f}));
    // Four frames at 8 per second give 0.53, still below the cap of 1, where the rate could no
    // longer be read.
    RunFrames(4);
    EXPECT_NEAR(Shooter().aimingT, 4 * 8 / 60.0f, 1e-4f) << "aiming rises at twice the rate";
    // 190 frames in all are 3.17 s, and at 0.25 s a shot that holds 12 full intervals.
    RunFrames(186);
    EXPECT_EQ(ShotCount(), 12) << "twice as many shots: every 0.25 s";
    int32_t damage = 0;
    // Passing true includes inactive objects, so a bullet already back in the pool still shows its
    // damage: 10 * 1.5 = 15.
    for (const Bullet* bullet : BulletsPool::instance->gameObject->GetComponentsInChildren<Bullet>(true))
        damage = std::max(damage, bullet->damage);
    EXPECT_EQ(damage, 15);
}

// One-handed kinds fire the pistol shot on the one-handed aiming layer, two-handed ones the rifle shot.
TEST_F(PlayerShooterTest, EachShotPlaysTheFiringStateOfTheKindInHand) {
    LoadWeapons();
    const Animator& anims = *PlayerAnimsController::instance->anims;
    HoldOnly(AddTarget({0.0f, 0.0f, 30.0f}));
    // One frame past the 0.5 s interval, so the first shot has just gone off and its firing state
    // is still current.
    RunFrames(31);
    ASSERT_EQ(ShotCount(), 1);
    EXPECT_EQ(anims.GetCurrentStateInfo(Machine::kGunAimLayer).name, Machine::kGunShootState);
    EXPECT_GT(anims.GetLayerWeight(Machine::kGunAimLayer), 0.99f) << "fully aimed";
    Weapons().OnWeaponUpgraded(WeaponType::ARiffle, 1);
    // 13 frames are 0.217 s, just past the 0.2 s interval of the rifle at level 1.
    RunFrames(13);
    EXPECT_EQ(anims.GetCurrentStateInfo(Machine::kRiffleFireLayer).name, Machine::kRiffleShootState);
    EXPECT_GT(anims.GetLayerWeight(Machine::kRiffleFireLayer), 0.99f);
}

TEST_F(PlayerShooterTest, TheHandsAimingPointClimbsTowardTheTargetOverIt) {
    LoadWeapons();
    GameObject* target = AddTarget({0.0f, 0.0f, 6.0f});
    // Raised from 1 to 4 units so that the aiming point is still climbing after half a second. Its
    // x and z already match the target by then, while its height has moved by speed times time.
    target->transform.Find("HitPoint")->SetLocalPosition({0.0f, 4.0f, 0.0f});
    HoldOnly(target);
    const float startHeight = Shooter().handAimingTransform->position().y;
    RunFrames(30);
    const glm::vec3 aim = Shooter().handAimingTransform->position();
    EXPECT_NEAR(aim.x, 0.0f, 1e-4f);
    EXPECT_NEAR(aim.z, 6.0f, 1e-4f);
    EXPECT_NEAR(aim.y, startHeight + Shooter().handAimingSpeed * 0.5f, 0.01f);
}

}  // namespace
