/*
 * Checks a single turret's behaviour: when it becomes raged or calm, how its head turns, how often
 * it fires and how its destruction is saved. BuildScene makes the scene and points the members at
 * the new turret, and may be called again in one test to act as a restart over the same store.
 * Tests then place the character, step time with RunSeconds and read the turret's state or the
 * recorded shot frames. The rage state can also be set directly, to start from either side of a
 * transition.
 */
#include "combat/Turret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/EnemyHitable.h"
#include "combat/Health.h"
#include "combat/TurretRotator.h"
#include "combat/TurretShooter.h"
#include "enemies/EnemiesDeathParticles.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/store/PreferenceStore.h"
#include "player/PlayerController.h"
#include "player/PlayerHealth.h"
#include "scene/PlayerBuilder.h"
#include "scene/TurretSceneBuilder.h"
#include "support/HoldPlayer.h"
#include "support/StoreSceneFixture.h"

namespace {

// Passed to each build, so a turret built again in the same test finds what the previous one
// saved.
constexpr const char* kKey = "Yard_Room_2_turret_0";

// A turret of rage radius 15 at the origin, its head turned toward +z, firing every 0.5 s (attack delay 1
// at attack speed 2) within 10 degrees, and the character as the game builds it (held at its height,
// with no floor). A wall across +z at 3 units hides the character when asked for.
class TurretTest : public StoreSceneFixture {
  protected:
    void BuildScene(bool withWall = false, float rotSpeed = 4.0f) {
        // Cleared here and in TearDown, so input left by one test cannot move the character in
        // another.
        Input::Reset();
        TurretKindContent kind;
        kind.rageRadius = 15.0f;
        kind.hitAngle = 10.0f;
        kind.attackDelay = 1.0f;
        kind.attackSpeed = 2.0f;
        kind.healthAmount = 100;
        kind.rotSpeed = rotSpeed;
        Build([=](Scene& scene) {
            PlayerBuilder::Build(scene);
            GameObject* room = scene.CreateObject("Room");
            TurretSceneBuilder::BuildTurret(scene, *room, TurretContent{.kind = "L1"}, kind, {}, kKey);
            GameObject* particles = scene.CreateObject("EnemiesDeathParticles");
            particles->AddComponent<EnemiesDeathParticles>()->turretDeathParticle =
                scene.CreateObject("TurretDeath", particles)->AddComponent<ParticleBurst>();
            if (withWall) {
                GameObject* wall = scene.CreateObject("Wall");
                wall->SetLayer(LayerMask::NameToLayer("Obstacle"));
                // The wall fills z 2.75 to 3.25 up to a height of 2, so it stands between the
                // turret at the origin and a character at z 6.
                wall->transform.SetPosition({0.0f, 1.0f, 3.0f});
                wall->AddComponent<BoxCollider>()->SetSize({8.0f, 2.0f, 0.5f});
            }
        });
        turretObject = scene->Find("Turret");
        turret = turretObject->GetComponent<Turret>();
        shooter = turretObject->GetComponent<TurretShooter>();
        // Stamps each shot with the current frame number, so tests can measure gaps in whole
        // frames.
        shooter->onShoot.AddListener([this] { shotFrames.push_back(frame); });
        HoldPlayerAtItsHeight();
        RunFrames(1);
    }
    void TearDown() override {
        Input::Reset();
        StoreSceneFixture::TearDown();
    }

    static void PutPlayerAt(const glm::vec3& position) {
        PlayerController::instance->transform().SetPosition(position);
    }

    void RunSeconds(double seconds) {
        // Frames run one at a time and the counter rises before each, so a shot carries the number
        // of the frame it was fired in. The frame run by BuildScene is not counted.
        for (int count = static_cast<int>(seconds / kStep + 0.5); count > 0; --count) {
            ++frame;
            RunFrames(1);
        }
    }

    Transform& Head() const { return *turretObject->GetComponent<TurretRotator>()->rotateTransform; }

    GameObject* turretObject = nullptr;
    Turret* turret = nullptr;
    TurretShooter* shooter = nullptr;
    int frame = 0;
    std::vector<int> shotFrames;
};

// One situation: where the character stands, whether a wall hides it, the state the turret starts
// in and whether the character is dead, with the rage expected half a second later.
struct RageCase {
    const char* name;
    glm::vec3 playerAt;
    bool wall;
    bool startRaged;
    bool playerDead;
    bool raged;
};

class TurretRage : public TurretTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(TurretRage, FollowsDistanceSightAndTheCharactersLife) {
    const RageCase& rage = GetParam();
    BuildScene(rage.wall);
    PutPlayerAt(rage.playerAt);
    // Set after the build has run its frame, so that frame cannot alter the chosen starting state.
    turret->rageState = rage.startRaged ? Turret::RageState::Raged : Turret::RageState::Normal;
    PlayerHealth::instance->isDead = rage.playerDead;
    RunSeconds(0.5);
    EXPECT_EQ(turret->isRaged(), rage.raged);
}

// The radius is 15 but the sight ray ends short of 12, so at 12 units a turret keeps the state it
// had: a calm one stays calm and a raged one stays raged. At 16 it calms regardless. Each row's
// name becomes part of a test name, so it must be unique and use letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurretRage,
    ::testing::Values(
        RageCase{"SeenWithinTheRadiusEnrages", {0, 0, 6}, false, false, false, true},
        RageCase{"BeyondTheSightRayNeverEnragesACalmTurret", {0, 0, 12}, false, false, false, false},
        RageCase{"BeyondTheSightRayDoesNotCalmARagedTurret", {0, 0, 12}, false, true, false, true},
        RageCase{"BeyondTheRadiusCalms", {0, 0, 16}, false, true, false, false},
        RageCase{"BehindAWallCalms", {0, 0, 6}, true, true, false, false},
        RageCase{"BehindAWallNeverEnrages", {0, 0, 6}, true, false, false, false},
        RageCase{"ADeadCharacterCalms", {0, 0, 6}, false, true, true, false},
        RageCase{"ADeadCharacterNeverEnrages", {0, 0, 6}, false, false, true, false}),
    [](const ::testing::TestParamInfo<RageCase>& info) { return std::string(info.param.name); });

TEST_F(TurretTest, ARagedTurretTurnsItsHeadTowardTheCharacterAboutTheVertical) {
    BuildScene();
    // About 63 degrees from the +z direction the head starts in, so it has to turn a long way.
    PutPlayerAt({6, 0, 3});
    RunSeconds(3.0);
    ASSERT_TRUE(turret->isRaged());
    const glm::vec3 forward = Head().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_LT(MathUtil::Angle(forward, glm::vec3(6, 0, 3)), 1.0f);
}

TEST_F(TurretTest, AnAimedTurretFiresOncePerAttackDelayOverAttackSpeed) {
    BuildScene();
    PutPlayerAt({0, 0, 6});
    RunSeconds(3.0);
    // Four shots ensure at least three gaps; without this the loop below could pass with nothing
    // to compare.
    ASSERT_GE(shotFrames.size(), 4u);
    // An attack delay of 1 over a speed of 2 is 0.5 s, or 30 frames, and one frame either way
    // allows for rounding.
    for (size_t shot = 1; shot < shotFrames.size(); ++shot)
        EXPECT_NEAR(shotFrames[shot] - shotFrames[shot - 1], 30, 1) << "shot " << shot;
}

TEST_F(TurretTest, ATurretTurningOntoTheCharacterLateFiresOneShotAndThenKeepsTheCadence) {
    BuildScene(false, 0.0f);  // the head stays where it is
    PutPlayerAt({0, 0, -6});  // behind the head
    turret->rageState = Turret::RageState::Raged;
    // Ten firing intervals go by with the head facing away from the character.
    RunSeconds(5.0);
    EXPECT_TRUE(shotFrames.empty());
    // Turned by hand, since a rotation speed of 0 keeps the head from following the character.
    Head().SetRotation(MathUtil::LookRotation({0, 0, -1}));
    const int turnedAt = frame;
    RunSeconds(1.0);
    // The long wait is not paid back as a burst: one shot comes in the first frame after the turn,
    // and two more follow at the normal pace within the second.
    ASSERT_EQ(shotFrames.size(), 3u);
    EXPECT_EQ(shotFrames[0], turnedAt + 1);
    EXPECT_NEAR(shotFrames[1] - shotFrames[0], 30, 1);
}

TEST_F(TurretTest, ADestroyedTurretBurstsIsSavedAndStaysAwayAfterARestart) {
    BuildScene();
    // Moved off the origin, so the burst's position shows that it was moved to the turret and not
    // left where it was made.
    turretObject->transform.SetPosition({2.0f, 0.0f, 1.0f});
    // 1000 against 100 health kills in one hit, and the checks below run without a frame in
    // between, so all of this happens inside the call.
    turretObject->GetComponent<EnemyHitable>()->GetHit(1000);
    EXPECT_FALSE(turretObject->activeSelf());
    EXPECT_TRUE(turret->isKilled);
    EXPECT_EQ(PreferenceStore::GetInt(kKey), 1);
    const ParticleBurst& burst = *EnemiesDeathParticles::instance->turretDeathParticle;
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(burst.transform().position(), glm::vec3(2.0f, 0.0f, 1.0f)) << "the shared burst moved to it";

    // The new turret reads the saved 1 and starts out killed and hidden, with no hit of its own.
    BuildScene();
    EXPECT_FALSE(turretObject->activeSelf());
    EXPECT_TRUE(turret->isKilled);
}

TEST_F(TurretTest, ADamagedSavedValueLeavesTheTurretStandingAtFullHealth) {
    // An integer other than 1, a string and a float equal to 1: the turret counts as destroyed
    // only when the integer 1 is stored.
    for (const auto& damage : std::vector<void (*)()>{[] { PreferenceStore::SetInt(kKey, 7); },
                                                      [] { PreferenceStore::SetString(kKey, "1x"); },
                                                      [] { PreferenceStore::SetFloat(kKey, 1.0f); }}) {
        // Must come before the build, because the saved value is taken up while the scene is built
        // and started.
        damage();
        BuildScene();
        EXPECT_TRUE(turretObject->activeSelf());
        EXPECT_FALSE(turret->isKilled);
        const Health* health = turretObject->GetComponent<Health>();
        EXPECT_EQ(health->currHealth, 100.0f);
        EXPECT_FALSE(health->isDead);
    }
}

}  // namespace
