/*
 * Checks the poses that the rig gives the player's limbs while standing, walking, aiming, shooting
 * and falling. The tests feed in keyboard directions, a shoot target, an aim time or an animation
 * fade, run some frames, and then read the limbs' local rotations. Those are turned into pointing
 * directions, so most checks compare unit vectors. The player comes from the fixture and is
 * reached through its static instance, which must exist before the rig can be looked up.
 */
#include "components/CharacterRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "components/CharacterStateMachine.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/objects/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerAnimsController.h"
#include "player/PlayerController.h"
#include "player/PlayerSceneFixture.h"

namespace {

using Anims = CharacterStateMachine;

const glm::vec3 kDown(0, -1, 0);

// Where a limb points in its parent's frame: limbs hang along -y at rest.
glm::vec3 Pointing(const Transform* limb) {
    return limb->localRotation() * kDown;
}

// Stands in for the shooter: reports full aim every frame.
class FullAim : public Component {
  public:
    void Update() override { PlayerAnimsController::instance->SetAimingTime(1.0f); }
};

class CharacterRigTest : public PlayerSceneFixture {
  protected:
    // The base set-up creates the player that the next line reads. The fatal assertion keeps a
    // test body from running with a null rig.
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        rig = PlayerController::instance->gameObject->GetComponent<CharacterRig>();
        ASSERT_NE(rig, nullptr);
    }

    // The largest sideways (x) and forward (z) reach of the left foot over the next frames.
    glm::vec2 LeftFootReach(int frames) {
        glm::vec2 reach(0.0f);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const glm::vec3 foot = Pointing(rig->leftLeg);
            // The two axes keep their largest values separately, so the result may combine x and z
            // from different frames. It is a reach and not a position.
            reach = glm::max(reach, glm::abs(glm::vec2(foot.x, foot.z)));
            // Flipping x and z of the right leg's direction must give the left leg's: left (0,
            // -0.9, 0.4) goes with right (0, -0.9, -0.4). The dot product of two equal unit
            // vectors is 1.
            EXPECT_NEAR(glm::dot(foot, Pointing(rig->rightLeg) * glm::vec3(-1, 1, -1)), 1.0f, 1e-4f)
                << "the right leg mirrors the left";
        }
        return reach;
    }

    CharacterRig* rig = nullptr;
};

TEST_F(CharacterRigTest, BuildsAShapeForEveryPart) {
    const auto shapes =
        PlayerController::instance->rotateTransform->gameObject->GetComponentsInChildren<MeshRenderer>();
    EXPECT_GE(shapes.size(), 9u);  // chest, head, two sleeves and hands, gun, two legs
    // The gun has to sit below the right arm in the hierarchy, so that aiming and the kick carry
    // it along.
    EXPECT_TRUE(rig->gun->IsChildOf(*rig->rightArm));
}

TEST_F(CharacterRigTest, StandingCharacterKeepsItsLimbsDown) {
    RunFrames(30);
    EXPECT_NEAR(glm::distance(Pointing(rig->leftLeg), kDown), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Pointing(rig->rightArm), kDown), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig->walkPhase(), 0.0f);
}

TEST_F(CharacterRigTest, WalkingForwardSwingsTheLegsForwardAndBack) {
    Input::SetKeyboardDirection({0, 1});
    const glm::vec2 reach = LeftFootReach(60);
    // A limb has unit length here, so its reach is the sine of its angle. The foot must pass 80%
    // of the full swing; a swing of 30 degrees, for example, would ask for sin 24 = 0.41.
    EXPECT_GT(reach.y, std::sin(glm::radians(rig->legSwing * 0.8f)));
    EXPECT_LT(reach.x, 0.02f);
}

TEST_F(CharacterRigTest, StrafingSwingsTheLegsSideways) {
    GameObject* target = scene->CreateObject("Target");
    // The target lies so far ahead that the player's own steps hardly change the direction to it.
    // The player can then move sideways while facing forward, which is what makes the legs swing
    // along x.
    target->transform.SetPosition({0, 0, 2000});
    PlayerController::instance->combatLinks.shootTarget = [target] { return &target->transform; };
    Input::SetKeyboardDirection({1, 0});
    // These frames are left out of the measurement, so the start of the movement does not count
    // toward the reach.
    RunFrames(30);
    const glm::vec2 reach = LeftFootReach(60);
    EXPECT_GT(reach.x, std::sin(glm::radians(rig->legSwing * 0.8f)));
    EXPECT_LT(reach.y, 0.05f);
}

// Rebuilds the expected leg angles from the animator's values in each of 40 frames, so the blend
// from standing to full stride is checked as well as the final pose.
TEST_F(CharacterRigTest, DiagonalStepsTurnTheLegsAsTheirEulerAnglesSay) {
    GameObject* target = scene->CreateObject("Target");
    target->transform.SetPosition({0, 0, 2000});
    PlayerController::instance->combatLinks.shootTarget = [target] { return &target->transform; };
    Input::SetKeyboardDirection({0.6f, 0.8f});
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        const Animator& anims = *rig->anims;
        const float stride = MathUtil::Clamp01(anims.GetFloat(Anims::kWalkTime) / rig->fullStrideWalkTime);
        glm::vec2 direction(anims.GetFloat(Anims::kSideDir), anims.GetFloat(Anims::kForwardDir));
        // A direction shorter than 0.05 counts as straight ahead. Normalizing a zero vector would
        // give NaN.
        direction = glm::length(direction) > 0.05f ? glm::normalize(direction) : glm::vec2(0.0f, 1.0f);
        // A negative x angle swings a hanging leg toward +z and a positive z angle swings it
        // toward +x, hence the swapped components and the sign. The direction (0.6, 0.8) gives
        // angles in the ratio (-0.8, 0, 0.6), scaled by the sine of the walk phase, the stride and
        // the swing.
        const glm::vec3 step = glm::vec3(-direction.y, 0.0f, direction.x) *
                               (std::sin(rig->walkPhase()) * stride * rig->legSwing);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // and the sign is dropped.
        EXPECT_NEAR(std::abs(glm::dot(rig->leftLeg->localRotation(), MathUtil::Euler(step))), 1.0f, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(rig->rightLeg->localRotation(), MathUtil::Euler(-step))), 1.0f, 1e-5f);
    }
    // With the phase at zero all the expected angles would be zero, and the loop would pass for a
    // character that never moved.
    EXPECT_GT(rig->walkPhase(), 0.0f) << "the character walked";
}

TEST_F(CharacterRigTest, OneHandedAimPointsTheGunArmForward) {
    scene->CreateObject("Shooter")->AddComponent<FullAim>();
    RunFrames(2);
    EXPECT_NEAR(glm::distance(Pointing(rig->rightArm), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pointing(rig->leftArm), kDown), 0.0f, 1e-3f) << "the free arm hangs";
}

// From the shoulder the arm points at the aim target; one behind the shoulder is aimed straight ahead.
TEST_F(CharacterRigTest, TheAimedGunArmPointsAtItsAimTarget) {
    scene->CreateObject("Shooter")->AddComponent<FullAim>();
    GameObject* target = scene->CreateObject("AimTarget");
    rig->aimTarget = &target->transform;
    // The player stands still in this test, so the shoulder read once serves as the origin for all
    // the offsets.
    const glm::vec3 shoulder = rig->rightArm->position();
    for (const glm::vec3 offset : {glm::vec3(0, -1, 4), glm::vec3(-2, 0.5f, 3), glm::vec3(1, 0, 6)}) {
        target->transform.SetPosition(shoulder + offset);
        RunFrames(1);
        // The limb's direction is in its parent's frame while the offsets are in world space, so
        // it is converted before the comparison.
        const glm::vec3 arm = rig->rightArm->parent()->TransformDirection(Pointing(rig->rightArm));
        EXPECT_NEAR(glm::distance(arm, glm::normalize(offset)), 0.0f, 1e-3f);
    }
    target->transform.SetPosition(shoulder + glm::vec3(0, 0, -3));
    RunFrames(1);
    EXPECT_NEAR(glm::distance(Pointing(rig->rightArm), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
}

TEST_F(CharacterRigTest, ShotKicksTheGunArmUpAndItSettlesBack) {
    scene->CreateObject("Shooter")->AddComponent<FullAim>();
    RunFrames(2);
    PlayerAnimsController::instance->PlayGunShoot();
    RunFrames(3);
    const glm::vec3 kicked = Pointing(rig->rightArm);
    // An aimed arm has y = 0, so the y of its direction is the sine of the angle it is raised by.
    // Three frames after the shot at least half the kick must still show.
    EXPECT_GT(kicked.y, std::sin(glm::radians(rig->kickAngle * 0.5f))) << "raised above forward";
    // The gun's y runs along the arm, which hangs toward -y, so a larger value is nearer the
    // shoulder.
    EXPECT_GT(rig->gun->localPosition().y, -0.62f) << "the gun jumps back toward the shoulder";
    RunFrames(30);
    EXPECT_NEAR(glm::distance(Pointing(rig->rightArm), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
}

TEST_F(CharacterRigTest, FallingRaisesBothArms) {
    PlayerAnimsController::instance->CrossFadeAnim(Anims::kFallingState, 0.5f, Anims::kFallLayer);
    RunFrames(31);
    // A hanging arm has y = -1 and one raised straight up has y = 1; 0.8 means within about 37
    // degrees of straight up.
    EXPECT_GT(Pointing(rig->leftArm).y, 0.8f);
    EXPECT_GT(Pointing(rig->rightArm).y, 0.8f);
}

}  // namespace
