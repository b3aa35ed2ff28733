/*
 * Fires bullets by hand through the bullets controller and checks their flight, hits, effects and
 * return to the pool. A test adds walls or targets to the built combat scene, fires, runs some
 * frames, then reads health, pool counts and events. A frame is a sixtieth of a second, so a
 * bullet at 20 units a second moves a third of a unit per frame, and the frame counts below follow
 * from that. The controller and the pool are reached through their static instances, so a scene
 * has to be built before the first shot.
 */
#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/CombatSceneFixture.h"
#include "combat/Health.h"
#include "platform/objects/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleBurst.h"
#include "scene/HitTargetBuilder.h"

namespace {

// Bullets fired by hand along +z from the origin, at 20 units a second, living 1 s.
class BulletsTest : public CombatSceneFixture {
  protected:
    // The radar is reached through the shooter, which exists only once BuildCombat() has run, so
    // it is switched off last.
    void SetUp() override {
        CombatSceneFixture::SetUp();
        BuildCombat();
        Radar().SetActiveRadar(false);  // the shooter stays out of it
    }

    static BulletsController& Bullets() { return *BulletsController::instance; }
    static BulletsPool& Pool() { return *BulletsPool::instance; }

    // The bullet is looked up in the pool after the shot. A type that has no kind in the table
    // puts no bullet out, and the result is then whatever Newest() finds.
    Bullet* Fire(glm::vec3 from = {0.0f, 1.0f, 0.0f}, bool fevered = false, int32_t damage = 7,
                 BulletType type = BulletType::Gun_Bullet_1) {
        Bullets().SpawnNewBullet(type, from, {0.0f, 0.0f, 1.0f}, damage, fevered);
        return Newest();
    }
    // Takes the last bullet in the pool's child order, or null if there is none. With several
    // bullets in the pool, a reused one need not come last, so the result of Fire() is sure to be
    // the shot just made only when that bullet is last or alone.
    static Bullet* Newest() {
        Bullet* newest = nullptr;
        for (Bullet* bullet : Pool().gameObject->GetComponentsInChildren<Bullet>())
            newest = bullet;
        return newest;
    }

    // The wall is 0.4 thick and 4 wide: at z = 5 its near face lies at 4.8, and it covers x from
    // -2 to 2.
    GameObject* AddWall(float z) {
        GameObject* wall = scene->CreateObject("Wall");
        wall->SetLayer(LayerMask::NameToLayer("Obstacle"));
        wall->transform.SetPosition({0.0f, 1.0f, z});
        wall->AddComponent<BoxCollider>()->SetSize({4.0f, 3.0f, 0.4f});
        Physics::SyncTransforms();
        return wall;
    }

    // A hittable dummy of 20 health whose box faces the bullets at `z`.
    Health* AddTarget(float z, const char* tag = "Enemy") {
        GameObject* target = scene->CreateObject("Target");
        target->transform.SetPosition({0.0f, 1.0f, z});
        target->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 0.4f});
        HitTargetSettings settings;
        // With 20 health, one hit of the default 7 leaves 13 and a second would leave 6, so the
        // checks for 13 also rule out a double hit.
        settings.healthAmount = 20;
        settings.tag = tag;
        Health* health = HitTargetBuilder::Build(*scene, *target, settings).health;
        Physics::SyncTransforms();
        return health;
    }
};

TEST_F(BulletsTest, TheFirstShotOfAKindMakesABulletAndLaterShotsReuseIt) {
    Bullet* first = Fire();
    EXPECT_EQ(Pool().madeCount(), 1);
    EXPECT_TRUE(first->gameObject->activeSelf());
    // One frame more than the 60 that make up the life time of 1 s.
    RunFrames(61);
    EXPECT_FALSE(first->gameObject->activeSelf()) << "its life time is over";
    EXPECT_EQ(Idle(), 1u);
    EXPECT_EQ(Fire(), first);
    EXPECT_EQ(Pool().madeCount(), 1);
    Fire({0.0f, 1.0f, 0.0f}, false, 7, BulletType::Shotgun_Bullet_1);
    EXPECT_EQ(Pool().madeCount(), 2) << "each kind has its own queue";
}

TEST_F(BulletsTest, ABulletFliesStraightAtItsSpeed) {
    Bullet* bullet = Fire({1.0f, 1.0f, 0.0f});
    RunFrames(30);
    EXPECT_NEAR(bullet->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(bullet->transform().position().x, 1.0f, 1e-5f);
    EXPECT_EQ(bullet->startPos, glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST_F(BulletsTest, AnObstacleStopsTheBulletWithTheImpactEffectThere) {
    AddWall(5.0f);
    Bullet* bullet = Fire();
    // The face at 4.8 is reached during the 15th frame (14 frames give 4.67, 15 give 5.0), so 20
    // leave some room.
    RunFrames(20);
    EXPECT_FALSE(bullet->gameObject->activeSelf());
    EXPECT_EQ(Idle(), 1u);
    const ParticleBurst* impact = bullet->bulletData.impactParticle;
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_NEAR(impact->transform().position().z, 4.8f, 0.01f) << "on the face of the wall";
    // Runs to 80 frames after the shot, past the 60 at which the life timer would have fired. A
    // bullet queued twice would make the idle count 2 and could later be handed out for two shots
    // at once.
    RunFrames(60);
    EXPECT_EQ(Idle(), 1u) << "its life timer ended with its flight and does not queue it again";
    EXPECT_EQ(Fire(), bullet);
    EXPECT_EQ(Pool().madeCount(), 1);
}

TEST_F(BulletsTest, ABulletHurtsTheTargetItMeetsOnceAndShowsItsDamage) {
    Health* target = AddTarget(6.0f);
    std::vector<int32_t> numbers;
    Bullets().onDamageNumber.Subscribe([&](const glm::vec3&, int32_t damage, bool byEnemy, bool fevered) {
        numbers.push_back(damage);
        EXPECT_FALSE(byEnemy);
        EXPECT_FALSE(fevered);
    });
    Fire();
    RunFrames(30);
    EXPECT_FLOAT_EQ(target->currHealth, 13.0f);
    // Comparing the whole list checks the count as well as the value: a second number for the same
    // hit would fail here.
    EXPECT_EQ(numbers, std::vector<int32_t>{7});
    EXPECT_EQ(Idle(), 1u);
}

// The first target has fallen (its health ran out, it still stands there): bullets pass it by.
TEST_F(BulletsTest, ADeadTargetLetsBulletsThroughToWhatLiesBehind) {
    Health* dead = AddTarget(4.0f);
    dead->OnGetDamage(20);
    ASSERT_TRUE(dead->isDead);
    Health* behind = AddTarget(8.0f, "Turret");
    Fire();
    RunFrames(40);
    EXPECT_FLOAT_EQ(behind->currHealth, 13.0f);
}

// A rifle bullet of 48 units a second flies 0.8 a frame, more than the half unit swept behind it:
// wherever a thin target stands along its way, the bullet must not jump over it between two frames.
class FastBulletsTest : public BulletsTest, public ::testing::WithParamInterface<float> {
  protected:
    // Calls the base fixture's set-up directly, not that of BulletsTest, because the speeds have
    // to be in the table before the scene is built from it.
    void SetUp() override {
        CombatSceneFixture::SetUp();
        CombatContent combat = Content();
        for (BulletKindContent& kind : combat.bullets)
            kind.speed = 48.0f;
        BuildCombat(combat);
        Radar().SetActiveRadar(false);
    }
};

TEST_P(FastBulletsTest, HitsATargetStandingAnywhereAlongItsFlight) {
    Health* target = AddTarget(GetParam());
    Fire({0.0f, 1.0f, 0.0f}, false, 7, BulletType::ARifle_Bullet_1);
    RunFrames(20);
    EXPECT_FLOAT_EQ(target->currHealth, 13.0f);
}

// The first four distances lie 0.4, 0.6, 0.0 and 0.2 past a multiple of the 0.8 step, so the
// target meets the frame positions at four evenly spaced offsets. The last, 9.1, lies 0.3 past
// one, further along the flight.
INSTANTIATE_TEST_SUITE_P(TargetDistances, FastBulletsTest, ::testing::Values(6.0f, 6.2f, 6.4f, 6.6f, 9.1f));

// Where a frame's sweep could miss: a shot fired from inside the target (point-blank), and a shot so
// fast that a thin target lies wholly between the stretches of two frames.
TEST_F(BulletsTest, ABulletHitsWhatItStartsInsideAndWhatItFliesOverWithinAFrame) {
    struct Case {
        const char* name;
        float targetZ;
        float speed;
    };
    // At z = 0.1 the box spans -0.1 to 0.3 and so holds the starting point. At 90 units a second
    // the bullet stands at 1.5 and then at 3.0; the half unit behind it reaches back to 2.5, which
    // leaves the box from 1.8 to 2.2 untouched by either stretch.
    for (const Case& c : {Case{"point-blank", 0.1f, 20.0f}, Case{"faster than the sweep", 2.0f, 90.0f}}) {
        SCOPED_TRACE(c.name);
        Health* target = AddTarget(c.targetZ);
        Bullet* bullet = Fire();
        // Set after the shot, so the flight has to read the speed from the bullet's data while it
        // runs. At the usual 20 units a second three frames cover 1 unit, and the second target
        // would not be reached.
        bullet->bulletData.speed = c.speed;
        RunFrames(3);
        EXPECT_FLOAT_EQ(target->currHealth, 13.0f);
        EXPECT_FALSE(bullet->gameObject->activeSelf());
        // The target still has 13 health and would stop the next case's bullet before it got to
        // its own target.
        target->gameObject->SetActive(false);
        Physics::SyncTransforms();
    }
}

TEST_F(BulletsTest, TwoQuickHitsMoveTheKindsOneImpactEffectToTheSecond) {
    AddWall(5.0f);
    Fire({-1.0f, 1.0f, 0.0f});
    RunFrames(2);
    // The first bullet is still in flight after two frames, so the pool has to make a second one.
    // Both x = -1 and x = 1 lie within the wall's width.
    Bullet* second = Fire({1.0f, 1.0f, 0.0f});
    RunFrames(20);
    EXPECT_EQ(Idle(), 2u);
    EXPECT_NEAR(second->bulletData.impactParticle->transform().position().x, 1.0f, 0.01f);
}

TEST_F(BulletsTest, FeverBulletsAreDrawnTwiceAsLargeAndMarkTheirNumbers) {
    AddTarget(6.0f);
    bool markedFevered = false;
    Bullets().onDamageNumber.Subscribe(
        [&](const glm::vec3&, int32_t, bool, bool fevered) { markedFevered = fevered; });
    Bullet* bullet = Fire({0.0f, 1.0f, 0.0f}, true);
    EXPECT_EQ(bullet->transform().localScale(), glm::vec3(2.0f));
    RunFrames(30);
    EXPECT_TRUE(markedFevered);
    // The first bullet went back to the pool when it hit, so this shot gets the same object, whose
    // doubled scale has to be undone.
    EXPECT_EQ(Fire(), bullet);
    EXPECT_EQ(bullet->transform().localScale(), glm::vec3(1.0f)) << "reused at normal size";
}

TEST_F(BulletsTest, WhenThePlayerDiesEveryFlyingBulletIsTakenBackOnItsNextFrame) {
    bool dead = false;
    // The flag is captured by reference, so setting it below changes the answer the controller
    // gets from the next frame on.
    Bullets().playerIsDead = [&dead] { return dead; };
    Fire();
    // Content() has no kind for this type, so the shot puts out no bullet and the idle count below
    // is 2 after three shots.
    Fire({0.0f, 1.0f, 0.0f}, false, 7, BulletType::Turret_Bullet_1);
    Fire({2.0f, 1.0f, 0.0f});
    RunFrames(3);
    dead = true;
    RunFrames(1);
    EXPECT_EQ(Idle(), 2u) << "turret bullets too, once their kind exists";
    EXPECT_EQ(BulletsInFlight(), 0u);
}

TEST_F(BulletsTest, ATurretBulletHurtsThePlayer) {
    // The turret kind has to be in the table before the build, so the scene from SetUp() is built
    // anew, and the new radar has to be switched off again.
    CombatContent combat = Content();
    combat.bullets.push_back(BulletKind(BulletType::Turret_Bullet_1));
    BuildCombat(combat);
    Radar().SetActiveRadar(false);
    int32_t taken = 0;
    // Adds up the damage, so a second hit by the same bullet would show as 18.
    Bullets().playerGetDamage = [&taken](int32_t damage) { taken += damage; };
    Bullets().SpawnNewBullet(BulletType::Turret_Bullet_1, {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, 9, false);
    RunFrames(30);
    EXPECT_EQ(taken, 9);
    EXPECT_EQ(BulletsInFlight(), 0u);
}

}  // namespace
