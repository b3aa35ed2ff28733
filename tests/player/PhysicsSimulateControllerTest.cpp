/*
 * Checks that the controller steps physics itself, once per frame, by the scaled frame time and
 * after the components' LateUpdate. Each test builds a scene with the controller and one ball,
 * runs a fixed number of frames and judges the stepping by where the ball ends up. The controller
 * turns off Physics::autoSimulation, which is static and outlives the scene, so the fixture's
 * TearDown has to turn it on again for later tests.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PhysicsSimulateController.h"
#include "support/SceneFixture.h"

namespace {

// Sets a body's velocity in its own after-frame step, as the player's movement does.
class Mover : public Component {
  public:
    void LateUpdate() override { GetComponent<Rigidbody>()->SetVelocity({3, 0, 0}); }
};

class PhysicsSimulateControllerTest : public SceneFixture {
  protected:
    void TearDown() override {
        Physics::autoSimulation = true;
        SceneFixture::TearDown();
    }

    Rigidbody* AddBall(Scene& s, const glm::vec3& position, bool gravity) {
        GameObject* ball = s.CreateObject("Ball");
        ball->transform.SetPosition(position);
        ball->AddComponent<SphereCollider>();
        auto* body = ball->AddComponent<Rigidbody>();
        body->useGravity = gravity;
        return body;
    }
};

TEST_F(PhysicsSimulateControllerTest, StepsPhysicsOncePerFrameByTheFrameTime) {
    Rigidbody* faller = nullptr;
    Build([&](Scene& s) {
        s.CreateObject("Physics")->AddComponent<PhysicsSimulateController>();
        faller = AddBall(s, {0, 10, 0}, true);
    });
    RunFrames(1);
    EXPECT_FALSE(Physics::autoSimulation) << "its Start takes the stepping over";
    const float afterOne = faller->transform().position().y;
    EXPECT_LT(afterOne, 10.0f);
    // With the first frame this makes 60 steps. If each step updates the velocity before the
    // position, the fall is 4.987 units instead of the exact 4.905, which the tolerance of 0.1
    // admits; a second step per frame would miss it by far.
    RunFrames(59);
    // One second of fall under 9.81 units/s², integrated in 60 steps.
    EXPECT_NEAR(faller->transform().position().y, 10.0f - 0.5f * 9.81f, 0.1f);
}

TEST_F(PhysicsSimulateControllerTest, StepsAfterTheGamesOwnAfterFrameSteps) {
    Rigidbody* walker = nullptr;
    Build([&](Scene& s) {
        // Made first, so only its execution order can put its step after the mover's.
        s.CreateObject("Physics")->AddComponent<PhysicsSimulateController>();
        // Without gravity the mover's velocity is the only source of motion, so one step of 1/60 s
        // gives x = 0.05; a step taken before LateUpdate would leave x at 0.
        walker = AddBall(s, {0, 0, 0}, false);
        walker->gameObject->AddComponent<Mover>();
    });
    RunFrames(1);
    EXPECT_NEAR(walker->transform().position().x, 3.0f / 60.0f, 1e-5f)
        << "the velocity set this frame moved it";
}

TEST_F(PhysicsSimulateControllerTest, PausedTimeStepsNothing) {
    Rigidbody* faller = nullptr;
    Build([&](Scene& s) {
        s.CreateObject("Physics")->AddComponent<PhysicsSimulateController>();
        faller = AddBall(s, {0, 10, 0}, true);
    });
    Time::timeScale = 0.0f;
    RunFrames(5);
    Time::timeScale = 1.0f;
    // Compared exactly, because not even one small step may have moved the ball.
    EXPECT_EQ(faller->transform().position().y, 10.0f);
}

}  // namespace
