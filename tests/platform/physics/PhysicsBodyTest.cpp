/*
 * Moves rigidbodies through a small test scene and checks where they end up: falling and resting,
 * blocking and pushing, obeying constraints, changing kind at run time and coping with bad
 * numbers. The tests build objects with the base fixture's helpers, advance the world with Step,
 * then read back a transform, a velocity or a ray cast. Bodies are written to between steps, and
 * the steps that follow must show the effect. Gravity and the ignored layer pairs are static
 * settings that outlast a scene, so a test that changes them depends on their being put back
 * before the next one runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTestScene.h"

namespace {

// Counted in steps: a body at 2 units/s covers 2 units in 60 of them, so one step is 1/60 s.
constexpr int kOneSecond = 60;

class PhysicsBody : public PhysicsTestScene {
  protected:
    void TearDown() override {
        // Gravity is static and outlives the scene; without this line the -2 set by one test would
        // slow the falls in the tests after it.
        Physics::gravity = {0.0f, -9.81f, 0.0f};
        PhysicsTestScene::TearDown();
    }

    static float Y(const Rigidbody* body) { return body->transform().position().y; }
};

TEST_F(PhysicsBody, ADynamicBodyFallsUnderGravityOntoTheFloorAndRests) {
    Floor();
    Rigidbody* ball = BallBody("Ball", {0, 3, 0}, 0.5f, false);
    Step(10);
    EXPECT_LT(Y(ball), 3.0f) << "it falls";
    EXPECT_LT(ball->velocity().y, -1.0f);
    // Falling from 3 to 0.5 takes about sqrt(2 * 2.5 / 9.81) = 0.71 s, so two more seconds leave
    // ample time to settle.
    Step(2 * kOneSecond);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f) << "it rests on the floor's top";
    EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 0.05f);
}

TEST_F(PhysicsBody, CastsFindAFallingBodyAndTheTriggerItCarriesWhereTheStepLeftThem) {
    Rigidbody* ball = BallBody("Ball", {0, 3, 0}, 0.5f, false);
    GameObject* sensor = Object("Sensor", {0, 3, 0}, LayerMask::NameToLayer("Trigger"), ball->gameObject);
    auto* trigger = sensor->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.2f);
    Step(kOneSecond / 2);
    // Half a second of fall is about 1.23 units, so the centre is near 1.77 and the ball's top
    // near 2.27. The last ray, at y = 3, therefore passes above both shapes.
    const float y = Y(ball);
    ASSERT_LT(y, 2.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, y, -5}, {0, 0, 1}, hit, 10.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject, ball->gameObject);
    // The sensor (radius 0.2) lies wholly inside the ball (radius 0.5), so only the layer mask
    // lets this ray reach it.
    ASSERT_TRUE(Physics::Raycast({0, y, -5}, {0, 0, 1}, hit, 10.0f, LayerMask::GetMask({"Trigger"})));
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_FALSE(Physics::Raycast({0, 3, -5}, {0, 0, 1}, 10.0f)) << "nothing is left where they started";
}

TEST_F(PhysicsBody, GravityIsPerBodyAndFollowsTheGlobalSetting) {
    Rigidbody* floating = BallBody("Floating", {0, 5, 0}, 0.5f, false, false);
    Rigidbody* falling = BallBody("Falling", {5, 5, 0}, 0.5f, false);
    // Set after both bodies exist, so the new value has to reach bodies already made. The
    // tolerance below leaves room for stepping: adding velocity before position gives 2 / 3600 *
    // 1830 = 1.017 units, not exactly 1.
    Physics::gravity = {0, -2, 0};
    Step(kOneSecond);
    EXPECT_FLOAT_EQ(Y(floating), 5.0f);
    EXPECT_NEAR(Y(falling), 5.0f - 1.0f, 0.05f) << "half of 2 units/s² over one second";
}

TEST_F(PhysicsBody, WritingTheVelocityMovesTheBodyAndReadsBack) {
    Rigidbody* ball = BallBody("Ball", {0, 0, 0}, 0.5f, false, false);
    ball->SetVelocity({2, 0, -1});
    EXPECT_EQ(ball->velocity(), glm::vec3(2, 0, -1)) << "a body not yet stepped keeps what was written";
    Step(kOneSecond);
    const glm::vec3 position = ball->transform().position();
    EXPECT_NEAR(position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(position.z, -1.0f, 1e-3f);
    EXPECT_NEAR(ball->velocity().x, 2.0f, 1e-4f);
    // One bad component rejects the whole vector: x is written as a finite 0 here, yet it must
    // still read 2 afterwards.
    ball->SetVelocity({0, std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_NEAR(ball->velocity().x, 2.0f, 1e-4f) << "a non-finite velocity is ignored";
}

TEST_F(PhysicsBody, AKinematicBodyIsNotPushedByADynamicOne) {
    Rigidbody* wall = Object("Wall", {3, 0, 0})->AddComponent<Rigidbody>();
    wall->gameObject->AddComponent<BoxCollider>()->SetSize({1, 4, 4});
    wall->isKinematic = true;
    Rigidbody* ball = BallBody("Ball", {0, 0, 0}, 0.5f, false, false);
    ball->mass = 100.0f;
    // Unhindered, the ball would travel 10 units in the second. The wall's face at 2.5 less the
    // radius 0.5 leaves its centre no farther than x = 2.
    ball->SetVelocity({10, 0, 0});
    Step(kOneSecond);
    EXPECT_EQ(wall->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_LT(ball->transform().position().x, 2.0f) << "the ball stops at the wall's face (x = 2.5)";
}

TEST_F(PhysicsBody, AKinematicBodyMovedByCodePushesADynamicOne) {
    Floor();
    Rigidbody* pusher = BallBody("Pusher", {-2, 0.5f, 0}, 0.5f, true);
    Rigidbody* ball = BallBody("Ball", {0, 0.5f, 0}, 0.5f, false);
    for (int frame = 0; frame < kOneSecond; ++frame) {
        // Sixty moves of 0.05 take the pusher from -2 to 1. The two spheres touch when their
        // centres are 1 apart, after about 20 moves, and from then on the ball has to stay ahead,
        // near x = 2 or beyond.
        pusher->transform().Translate({0.05f, 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f) << "code alone moves it";
    EXPECT_GT(ball->transform().position().x, 1.5f) << "pushed ahead of the pusher";
}

TEST_F(PhysicsBody, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Rigidbody* ball = BallBody("Ball", {0, 0, 0}, 0.5f, false, false);
    ball->SetVelocity({1, 0, 0});
    Step();
    // The first step has already carried the ball to x = 1/60. Writing the transform discards
    // that, so the next 60 steps count from x = 0, while the velocity is left untouched.
    ball->transform().SetPosition({0, 0, 50});
    Step(kOneSecond);
    const glm::vec3 position = ball->transform().position();
    EXPECT_NEAR(position.z, 50.0f, 1e-4f);
    EXPECT_NEAR(position.x, 1.0f, 1e-3f) << "one second on from the new place at the old speed";
}

struct TippingCase {
    Rigidbody::Constraints constraints;
    // Whether the post is expected to tip under these constraints.
    bool turns;
};

class PhysicsBodyTipping : public PhysicsBody, public ::testing::WithParamInterface<TippingCase> {};

// A tall box dropped with half its foot over an edge tips over unless its rotation is frozen.
TEST_P(PhysicsBodyTipping, FrozenRotationKeepsTheBodyUpright) {
    Box("Ledge", {-5, -0.5f, 0}, {10, 1, 10});  // its right edge is at x = 0
    // The post spans x = -0.05 to 0.45 and its bottom is level with the ledge's top at y = 0. Its
    // centre lies 0.2 beyond the edge, so gravity tips it unless something holds its rotation.
    Rigidbody* post = Object("Post", {0.2f, 1.5f, 0})->AddComponent<Rigidbody>();
    post->gameObject->AddComponent<BoxCollider>()->SetSize({0.5f, 3, 0.5f});
    post->constraints = GetParam().constraints;
    Step(kOneSecond);
    // This is the cosine of the tilt: 1 when upright, and below 0.99 once the post leans by more
    // than about 8 degrees.
    const float uprightness = glm::dot(post->transform().up(), glm::vec3(0, 1, 0));
    if (GetParam().turns)
        EXPECT_LT(uprightness, 0.99f);
    else
        EXPECT_FLOAT_EQ(uprightness, 1.0f);
}

// The single FreezeRotation flag and the three axis flags joined with | must have the same effect.
INSTANTIATE_TEST_SUITE_P(Constraints, PhysicsBodyTipping,
                         ::testing::Values(TippingCase{Rigidbody::Constraints::None, true},
                                           TippingCase{Rigidbody::Constraints::FreezeRotation, false},
                                           TippingCase{Rigidbody::Constraints::FreezeRotationX |
                                                           Rigidbody::Constraints::FreezeRotationY |
                                                           Rigidbody::Constraints::FreezeRotationZ,
                                                       false}));

TEST_F(PhysicsBody, FrozenPositionAxesDoNotMove) {
    Rigidbody* ball = BallBody("Ball", {0, 2, 0}, 0.5f, false);
    ball->constraints = Rigidbody::Constraints::FreezePositionY;
    // Gravity is on for this ball, so the frozen y has to withstand it while x stays free to move.
    ball->SetVelocity({1, 0, 0});
    Step(kOneSecond);
    EXPECT_FLOAT_EQ(Y(ball), 2.0f);
    EXPECT_NEAR(ball->transform().position().x, 1.0f, 1e-3f);
    EXPECT_TRUE(ball->IsFrozen(Rigidbody::Constraints::FreezePositionY));
    // Asking about several axes at once is true only if all of them are frozen; here just y is.
    EXPECT_FALSE(ball->IsFrozen(Rigidbody::Constraints::FreezePosition));
}

TEST_F(PhysicsBody, TurningKinematicThenDynamicAgainStartsAtRestAndFalls) {
    Rigidbody* ball = BallBody("Ball", {0, 5, 0}, 0.5f, false);
    Step(10);
    ball->isKinematic = true;
    for (int frame = 0; frame < 10; ++frame) {
        // One unit per step is 60 units/s, well over the 30 checked below.
        ball->transform().Translate({0, 1, 0});  // glides up by code, fast
        Step();
    }
    EXPECT_GT(ball->velocity().y, 30.0f) << "a kinematic body's velocity is its motion";
    const float top = Y(ball);
    // The 60 units/s came from the glide and must be dropped here. After one step only gravity's
    // share remains, about -0.16, so the ball sinks instead of shooting upwards.
    ball->isKinematic = false;
    Step();
    EXPECT_LT(ball->velocity().y, 0.0f) << "no fling from the glide";
    EXPECT_LE(Y(ball), top);
}

TEST_F(PhysicsBody, IgnoredLayersFallThroughEachOther) {
    const int32_t ground = LayerMask::NameToLayer("Ground");
    const int32_t loot = LayerMask::NameToLayer("Loot");
    Floor(ground);
    Rigidbody* coin = BallBody("Coin", {0, 1, 0}, 0.25f, false);
    coin->gameObject->SetLayer(loot);
    Physics::IgnoreLayerCollision(ground, loot);
    Step(kOneSecond);
    // Put back before the check, because the layer pairs are static and this fixture's own
    // TearDown restores only gravity. Without the floor the coin falls about 4.9 units, to near
    // -3.9.
    Physics::IgnoreLayerCollision(ground, loot, false);
    EXPECT_LT(Y(coin), -1.0f);
}

TEST_F(PhysicsBody, HidingABodyTakesItOutOfTheWorldAndShowingBringsItBack) {
    Rigidbody* ball = BallBody("Ball", {0, 0, 5}, 0.5f, false, false);
    ball->SetVelocity({1, 0, 0});
    Step();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ball->gameObject->SetActive(false);
    // No step lies between hiding and this ray, so SetActive has to take the body out at once;
    // showing it again is held to the same.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ball->gameObject->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f) << "the velocity survives the pause";
}

TEST_F(PhysicsBody, ADynamicBodyCarriesTheCollidersOfItsChildren) {
    Floor();
    GameObject* crate = Object("Crate", {0, 3, 0});
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    body->constraints = Rigidbody::Constraints::FreezeRotation;
    // The position is in world space even with a parent: y = 2 is one unit below the crate at 3.
    // With the foot's radius of 0.5 the crate comes to rest at 1 + 0.5 = 1.5, and frozen rotation
    // keeps the foot straight below.
    Object("Foot", {0, 2, 0}, 0, crate)->AddComponent<SphereCollider>();
    Step(2 * kOneSecond);
    EXPECT_NEAR(Y(body), 1.5f, 0.02f) << "it rests on the foot one unit below it";
}

TEST_F(PhysicsBody, ARigidbodyAddedToAStaticColliderTakesItAlong) {
    SphereCollider* ball = Ball("Ball", {0, 3, 0}, 0.5f);
    Step(10);
    EXPECT_EQ(ball->transform().position().y, 3.0f);
    ball->gameObject->AddComponent<Rigidbody>();
    Step(10);
    EXPECT_LT(ball->transform().position().y, 3.0f);
    RaycastHit hit;
    // Cast from above, so a static copy left behind at y = 3 would be met first, at 3.5, and fail
    // the check.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, ball->transform().position().y + 0.5f, 1e-3f) << "the shape went with the body";
}

TEST_F(PhysicsBody, AColliderWhoseRigidbodyIsDestroyedStaysAsAStaticCollider) {
    Rigidbody* ball = BallBody("Ball", {0, 3, 0}, 0.5f, false);
    GameObject* object = ball->gameObject;
    Step(10);
    scene->Destroy(ball);
    // The frame lets the destruction take effect; y is read after it so that the comparison covers
    // only the time without a body.
    RunFrames(1);
    const float y = object->transform.position().y;
    Step(kOneSecond);
    EXPECT_EQ(object->transform.position().y, y) << "nothing moves it any more";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, object->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_NEAR(hit.distance, 10 - y - 0.5f, 1e-3f);
}

TEST_F(PhysicsBody, BadValuesNeverCrashTheWorld) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Floor();
    Rigidbody* ball = BallBody("Ball", {0, 1, 0}, 0.5f, false);
    ball->mass = nan;
    Rigidbody* flat = Object("Flat", {0, 2, 0})->AddComponent<Rigidbody>();
    // A box with no size and then a zero scale: the body must still have a finite position after
    // stepping.
    flat->gameObject->AddComponent<BoxCollider>()->SetSize({0, 0, 0});
    flat->gameObject->transform.SetLocalScale({0, 1, 1});
    Box("Smudge", {-3, 1, 0}, {1, 1, 1})->transform().SetLocalScale({nan, 1, 1});
    Rigidbody* lost = BallBody("Lost", {0, 0, 0}, -1.0f, false);
    lost->transform().SetPosition({nan, nan, nan});
    auto* capsule = Object("Capsule", {3, 1, 0})->AddComponent<CapsuleCollider>();
    capsule->SetHeight(-5.0f);
    // Elsewhere 0 lays a capsule along x and 2 along z; 7 names no axis.
    capsule->SetDirection(7);
    Rigidbody* empty = Object("Empty", {5, 5, 5})->AddComponent<Rigidbody>();
    // Useless time steps come before the real ones, so any damage they did to the world would show
    // in the checks after Step.
    world().Simulate(nan);
    world().Simulate(-1.0f);
    world().Simulate(0.0f);
    Step(kOneSecond);
    // Finite heights here show that the NaN mass, scale and position given above did not spread to
    // these bodies.
    EXPECT_TRUE(std::isfinite(Y(ball)));
    EXPECT_TRUE(std::isfinite(Y(flat)));
    EXPECT_LT(Y(empty), 5.0f) << "a body with no collider still falls";
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}));
}

}  // namespace
